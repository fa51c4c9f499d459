#pragma once
// The file errors that reach the user's error box. what() is English, for
// glossmith-cli and logs; the window words an error from its Fault(),
// FileName() and SystemError(). Messages are built by concatenation, never by
// a format string, so a name holding '%' prints as is.
#include <stdexcept>
#include <string>
#include <utility>

namespace glossmith {

// What went wrong, for the window to word in the user's language.
enum class TFileFault { Other, Open, NotRegular, Create, InUse, Write };

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  EFileError(const std::string& message, int systemError) : std::runtime_error(message), systemError_(systemError) {}
  EFileError(const std::string& message, int systemError, TFileFault fault, std::string fileName)
      : std::runtime_error(message), systemError_(systemError), fault_(fault), fileName_(std::move(fileName)) {}

  // Why the system refused (an errno value), 0 when it did not say.
  int SystemError() const { return systemError_; }
  TFileFault Fault() const { return fault_; }
  // The file concerned, as the system spells it; empty when none is known.
  const std::string& FileName() const { return fileName_; }

 private:
  int systemError_ = 0;
  TFileFault fault_ = TFileFault::Other;
  std::string fileName_;
};

class EFOpenError : public EFileError {
 public:
  explicit EFOpenError(const std::string& fileName)
      : EFileError("Cannot open file " + fileName, 0, TFileFault::Open, fileName) {}

 protected:
  struct TReason {
    std::string Message;
    TFileFault Fault;
    std::string FileName;
  };
  explicit EFOpenError(TReason reason) : EFileError(reason.Message, 0, reason.Fault, reason.FileName) {}
};

// A folder, a device or a pipe: reading one would fail, block, or never end.
inline std::string NotRegularFileMessage(const std::string& fileName) { return fileName + " is not a regular file."; }

// Refused before anything is read; an open error for those who catch those.
class ENotRegularFileError : public EFOpenError {
 public:
  explicit ENotRegularFileError(const std::string& fileName)
      : EFOpenError(TReason{NotRegularFileMessage(fileName), TFileFault::NotRegular, fileName}) {}
};

class EFCreateError : public EFileError {
 public:
  explicit EFCreateError(const std::string& fileName, int systemError = 0)
      : EFileError("Cannot create file " + fileName, systemError, TFileFault::Create, fileName) {}
};

// Another running Glossmith works on the file: two would overwrite each other's answers.
class EFileInUseError : public EFileError {
 public:
  explicit EFileInUseError(const std::string& fileName)
      : EFileError(fileName + " is open in another Glossmith window.", 0, TFileFault::InUse, fileName) {}
};

class EWriteError : public EFileError {
 public:
  explicit EWriteError(int systemError = 0) : EFileError("Stream write error", systemError, TFileFault::Write, {}) {}
};

}  // namespace glossmith
