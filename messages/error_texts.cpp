/*
 * Turns fault codes and exceptions into sentences in the interface language, looked up under the
 * one context "ErrorTexts". FailureMessage is the widest entry: it sorts file errors from other
 * exceptions, takes the sentence from FileErrorText and adds what SystemReasonText says of the
 * errno value. Anything else goes through UnexpectedFailureText. ExchangeFaultText and
 * ImportRefusalText stand apart and word the faults of exchange files and of single messages. No
 * function keeps state, but the English literals are the lookup keys, so rewording one loses its
 * translation until the catalogue follows.
 */
#include "error_texts.h"

#include <QCoreApplication>
#include <cerrno>
#include <new>
#include <system_error>

#include "platform/code_page_labels.h"
#include "platform/errors.h"
#include "platform/typed_translation.h"
#include "translations/recovery_journal.h"

namespace glossmith {

namespace {

// File names are bytes in the system's encoding, so they are decoded as local 8-bit, unlike the
// Detail texts below, which are decoded as UTF-8.
QString FileName(const EFileError& error) { return QString::fromLocal8Bit(error.FileName()); }

// An int because translate() takes the number for %n as one.
constexpr int kMostTyped = static_cast<int>(kMaxTypedTranslation);

// Pads the hexadecimal code to at least four digits and lets longer ones run on: 0xE9 becomes
// "U+00E9", 0x1F600 becomes "U+1F600". The number is formatted in lower case, hence toUpper().
QString CodeOf(char32_t character) {
  return QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString SystemReasonText(int systemError) {
  switch (systemError) {
    case 0:
      // FailureMessage relies on this empty text to leave out the reason paragraph.
      return {};
    case EACCES:
    case EPERM:
      return QCoreApplication::translate("ErrorTexts", "Permission denied");
    case EROFS:
      return QCoreApplication::translate("ErrorTexts", "Read-only file system");
    case ENOSPC:
      return QCoreApplication::translate("ErrorTexts", "No space left on device");
    case ENOENT:
      return QCoreApplication::translate("ErrorTexts", "No such file or directory");
    case EISDIR:
      return QCoreApplication::translate("ErrorTexts", "Is a directory");
    case ENOTDIR:
      return QCoreApplication::translate("ErrorTexts", "A part of the path is not a folder");
    case ENAMETOOLONG:
      return QCoreApplication::translate("ErrorTexts", "The file name is too long");
    case EEXIST:
      return QCoreApplication::translate("ErrorTexts", "The file exists already");
    case EBUSY:
    case ETXTBSY:
      return QCoreApplication::translate("ErrorTexts", "The file is in use");
    case EIO:
      return QCoreApplication::translate("ErrorTexts", "Input/output error");
    case EMFILE:
    case ENFILE:
      return QCoreApplication::translate("ErrorTexts", "Too many open files");
#ifdef EDQUOT
    // Not every platform defines this errno value, so the case is compiled only where it exists.
    case EDQUOT:
      return QCoreApplication::translate("ErrorTexts", "Disk quota exceeded");
#endif
    default:
      // The library's message comes in the system's encoding and bypasses the translation
      // catalogue.
      return QString::fromLocal8Bit(std::generic_category().message(systemError));
  }
}

QString FileErrorText(const EFileError& error) {
  switch (error.Fault()) {
    case TFileFault::Open:
      return QCoreApplication::translate("ErrorTexts", "Cannot open file %1.").arg(FileName(error));
    case TFileFault::NotRegular:
      return QCoreApplication::translate("ErrorTexts", "%1 is not a regular file.").arg(FileName(error));
    case TFileFault::Create:
      return QCoreApplication::translate("ErrorTexts", "Cannot create file %1.").arg(FileName(error));
    case TFileFault::InUse:
      return QCoreApplication::translate("ErrorTexts", "%1 is open in another Glossmith window.").arg(FileName(error));
    case TFileFault::Write:
      return QCoreApplication::translate("ErrorTexts", "The file could not be written completely.");
    // Leaves the switch for the tests below, where a journal error is told apart by its type.
    case TFileFault::Other:
      break;
  }
  // Reached only when no case above has returned: a journal error carrying a fault such as Open
  // gets that sentence instead. The cast also changes what Fault() gives, a TJournalFault rather
  // than a TFileFault.
  if (const auto* journal = dynamic_cast<const EJournalUnreadable*>(&error)) return JournalFaultText(*journal);
  return QString::fromLocal8Bit(error.what());
}

QString JournalFaultText(const EJournalUnreadable& error) {
  QString text;
  switch (error.Fault()) {
    case TJournalFault::BadHeader:
      text = QCoreApplication::translate("ErrorTexts", "The recovery journal is no journal this version can read.");
      break;
    case TJournalFault::BadRecord:
      text = QCoreApplication::translate("ErrorTexts", "The recovery journal holds a damaged record.");
      break;
    case TJournalFault::Inconsistent:
      text = QCoreApplication::translate("ErrorTexts", "The recovery journal does not match the language file.");
      break;
  }
  if (error.RecordNumber() > 0) {
    text += u' ' + QCoreApplication::translate("ErrorTexts", "Record %1.").arg(error.RecordNumber());
  }
  if (error.LineNumber() > 0) {
    text += u' ' + QCoreApplication::translate("ErrorTexts", "Line %1 of the journal.").arg(error.LineNumber());
  }
  return text;
}

QString UnexpectedFailureText(const std::exception& error) {
  // Tested before the general sentence, so running out of memory is told in plain words without
  // the exception's what().
  if (dynamic_cast<const std::bad_alloc*>(&error)) {
    return QCoreApplication::translate("ErrorTexts", "There is not enough memory to finish this command.");
  }
  return QCoreApplication::translate("ErrorTexts", "The command stopped on an unexpected error: %1")
      .arg(QString::fromLocal8Bit(ErrorBoxText(error.what())));
}

// Compares the last byte's value with '.', which is 46 in ASCII. "failed" ends in 100 and gains a
// full stop; a message ending in '.' or in ')' (41) stays as it is. The casts matter where char is
// signed: a byte of 128 or more would otherwise be negative and get no stop.
std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    return message + ".";
  }
  return message;
}

QString FailureMessage(const std::exception& error) {
  // The cast works on the exception's dynamic type, so errors derived from EFileError, journal
  // errors among them, take the file path too.
  const auto* fileError = dynamic_cast<const EFileError*>(&error);
  if (!fileError) return UnexpectedFailureText(error);
  QString text = FileErrorText(*fileError);
  const QString reason = SystemReasonText(fileError->SystemError());
  if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
  return text;
}

QString ExchangeFaultText(const EExchangeFormatError& error) {
  switch (error.Fault) {
    case TExchangeFault::PluralForms:
      return QCoreApplication::translate("ErrorTexts", "Line %1 has plural forms, which menus do not use.")
          .arg(error.Line);
    case TExchangeFault::NotUtf8:
      return QCoreApplication::translate("ErrorTexts", "Line %1 is not UTF-8 text.").arg(error.Line);
    case TExchangeFault::UnsupportedCharset:
      return QCoreApplication::translate("ErrorTexts", "The file is in %1. Convert it to UTF-8 first.")
          .arg(QString::fromStdString(error.Detail));
    case TExchangeFault::NotInCharset:
      return QCoreApplication::translate("ErrorTexts", "Line %1 is not %2 text, as the file's header says.")
          .arg(error.Line)
          .arg(QString::fromStdString(error.Detail));
    // Detail is filled in last, after the line number, so a percent sign in a name from the file
    // is not taken for a place marker.
    case TExchangeFault::InlineElement:
      return QCoreApplication::translate("ErrorTexts",
                                         "Line %1 holds the inline element <%2>; menu texts are plain text.")
          .arg(error.Line)
          .arg(QString::fromStdString(error.Detail));
    // Shared by all faults without a sentence of their own; PO and XLIFF files both end here, so
    // the wording names both.
    default:
      return QCoreApplication::translate("ErrorTexts", "Line %1 is not valid PO or XLIFF.").arg(error.Line);
  }
}

// The code page matters only to the two faults about unwritable characters, which also read
// refusal.Character. Conflict alone reads OtherLine.
QString ImportRefusalText(const TImportRefusal& refusal, int codePage) {
  switch (refusal.Fault) {
    case TImportFault::LineBreak:
      return QCoreApplication::translate("ErrorTexts", "The translation has a line break.");
    case TImportFault::ControlCharacter:
      return QCoreApplication::translate("ErrorTexts", "The translation has a control character.");
    case TImportFault::Unwritable:
      // Both values go into a single arg() call, which fills the two markers in one pass.
      return QCoreApplication::translate("ErrorTexts", "%1 cannot be written in %2.")
          .arg(CodeOf(refusal.Character), CodePageLabel(codePage));
    case TImportFault::OuterBlank:
      return QCoreApplication::translate("ErrorTexts", "The translation begins or ends with a blank.");
    case TImportFault::TooLong:
      // The limit is passed as the count, so a translation can choose its plural form by it as
      // well as show it.
      return QCoreApplication::translate("ErrorTexts", "The translation is longer than %n characters.", "", kMostTyped);
    case TImportFault::OriginalUnwritable:
      return QCoreApplication::translate("ErrorTexts", "The original's %1 cannot be written in %2.")
          .arg(CodeOf(refusal.Character), CodePageLabel(codePage));
    case TImportFault::OriginalNotStorable:
      return QCoreApplication::translate("ErrorTexts", "No language file line can name this original.");
    case TImportFault::Conflict:
      return QCoreApplication::translate("ErrorTexts", "Line %1 gives this text another translation.")
          .arg(refusal.OtherLine);
  }
  // Reached only by a value outside the cases above; each listed fault returns its own sentence.
  return QCoreApplication::translate("ErrorTexts", "Refused.");
}

}  // namespace glossmith
