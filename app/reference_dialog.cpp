/*
 * Runs a modal form with a file name and a code page, prefilled from the arguments, and returns
 * both when OK closes it. The file picker only writes into the name edit, so a typed name and a
 * picked one are read back the same way.
 */
#include "reference_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/code_page_labels.h"
#include "platform/code_pages.h"

namespace glossmith {

std::optional<std::pair<QString, int>> AskReference(QWidget* parent, const QString& file, int codePage) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QCoreApplication::translate("ReferenceDialog", "Reference translation"));
  auto* form = new QFormLayout(&dialog);
  auto* name = new QLineEdit(file, &dialog);
  name->setObjectName(QStringLiteral("ReferenceFileEdit"));
  name->setPlaceholderText(QCoreApplication::translate("ReferenceDialog", "none"));
  auto* pick = new QPushButton(QStringLiteral("..."), &dialog);
  auto* row = new QHBoxLayout;
  row->addWidget(name, 1);
  row->addWidget(pick);
  form->addRow(QCoreApplication::translate("ReferenceDialog", "Language file shown beside the translation:"), row);
  auto* pages = new QComboBox(&dialog);
  // The page number travels as item data behind the label; findData and currentData below both
  // depend on it.
  for (const TCodePageInfo& page : KnownCodePages()) pages->addItem(CodePageLabel(page.Number), page.Number);
  // findData gives -1 for a page that is not in the list; the box then starts on its first entry
  // instead of on none.
  pages->setCurrentIndex(std::max(0, pages->findData(codePage)));
  form->addRow(QCoreApplication::translate("ReferenceDialog", "Its code page:"), pages);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(pick, &QPushButton::clicked, &dialog, [&] {
    const QString chosen = QFileDialog::getOpenFileName(
        &dialog, QCoreApplication::translate("ReferenceDialog", "Reference translation"), name->text());
    // A cancelled picker returns an empty string, and the name already entered stays.
    if (!chosen.isEmpty()) name->setText(chosen);
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Trimming makes a name of nothing but blanks come back empty, the value that stands for no
  // reference.
  return std::make_pair(name->text().trimmed(), pages->currentData().toInt());
}

}  // namespace glossmith
