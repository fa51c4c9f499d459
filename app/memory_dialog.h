#pragma once
// Edit › Translation memory...: the list of a language file's memory files,
// each with what it gave, to add to and remove from.
#include <QStringList>
#include <optional>

class QWidget;

namespace glossmith {

// The files as chosen, or none when cancelled. `notes` says for each file
// what it gave ("12 units in uk", "not used: ...").
std::optional<QStringList> AskMemoryFiles(QWidget* parent, const QStringList& files, const QStringList& notes);

}  // namespace glossmith
