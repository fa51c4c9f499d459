/*
 * Runs a modal dialog over a list of files and returns the edited list only when OK closes it.
 * Each row shows a file and its note but carries the bare file name as item data, which is what
 * the result is read from. Adding and removing touch the list widget alone, so Cancel drops the
 * edits.
 */
#include "memory_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace glossmith {

namespace {

QListWidgetItem* NewItem(QListWidget* list, const QString& file, const QString& note) {
  // Passing the list to the constructor appends the row and hands the list its ownership, so
  // callers may ignore the returned pointer.
  auto* item = new QListWidgetItem(note.isEmpty() ? file : file + QStringLiteral("  \u2014  ") + note, list);
  item->setData(Qt::UserRole, file);
  return item;
}

}  // namespace

std::optional<QStringList> AskMemoryFiles(QWidget* parent, const QStringList& files, const QStringList& notes) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("MemoryDialog", "Translation memory"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* title = new QLabel(
      QCoreApplication::translate("MemoryDialog",
                                  "Suggestions also come from these files (TMX, PO, XLIFF or other language files):"),
      &dialog);
  title->setWordWrap(true);
  layout->addWidget(title);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("MemoryList"));
  // `notes` may be shorter than `files`: with three files and one note, the last two rows show the
  // file name only.
  for (qsizetype i = 0; i < files.size(); ++i) NewItem(list, files[i], i < notes.size() ? notes[i] : QString());
  layout->addWidget(list);
  auto* row = new QHBoxLayout;
  auto* add = new QPushButton(QCoreApplication::translate("MemoryDialog", "Add..."), &dialog);
  auto* remove = new QPushButton(QCoreApplication::translate("MemoryDialog", "Remove"), &dialog);
  row->addWidget(add);
  row->addWidget(remove);
  row->addStretch();
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  layout->addWidget(buttons);
  // Capturing locals by reference works because clicks arrive only while exec() below is running,
  // when they are still alive.
  QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
    const QStringList chosen = QFileDialog::getOpenFileNames(
        &dialog, QCoreApplication::translate("MemoryDialog", "Add to the translation memory"), QString(),
        QCoreApplication::translate("MemoryDialog",
                                    "Translation memories (*.tmx *.po *.xlf *.xliff *.cfg *.lng);;All files (*)"));
    for (const QString& file : chosen) NewItem(list, file, QString());
  });
  // Deleting an item also takes it out of its list; with no current row the pointer is null and
  // nothing happens.
  QObject::connect(remove, &QPushButton::clicked, &dialog, [list] { delete list->currentItem(); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  dialog.resize(560, 320);
  // Distinct from an empty list, which means OK was pressed with every file removed.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QStringList chosen;
  for (int i = 0; i < list->count(); ++i) chosen.append(list->item(i)->data(Qt::UserRole).toString());
  return chosen;
}

}  // namespace glossmith
