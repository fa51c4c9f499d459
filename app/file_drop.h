#pragma once
// File boxes take a dropped .cfg file: its name replaces the box's text.
// Anything else dropped there is refused, so a stray drop never edits a name.
class QLineEdit;
class QMimeData;
class QString;

namespace glossmith {

void AcceptDroppedConfigFiles(QLineEdit* edit);
// The local .cfg file named by `data`, or an empty string: exactly one file.
QString DroppedConfigFile(const QMimeData* data);

}  // namespace glossmith
