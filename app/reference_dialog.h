#pragma once
// File › Reference translation...: the second language file shown beside
// the translation, and the code page it is written in.
#include <QString>
#include <optional>
#include <utility>

class QWidget;

namespace glossmith {

// The file and page chosen (an empty name: no reference), or none when
// cancelled.
std::optional<std::pair<QString, int>> AskReference(QWidget* parent, const QString& file, int codePage);

}  // namespace glossmith
