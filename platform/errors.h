#pragma once
// The file errors that reach the user's error box. Messages are built by
// concatenation, never by a format string, so a name holding '%' prints as is.
#include <stdexcept>
#include <string>

namespace glossmith {

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  EFileError(const std::string& message, int systemError) : std::runtime_error(message), systemError_(systemError) {}

  // Why the system refused (an errno value), 0 when it did not say.
  int SystemError() const { return systemError_; }

 private:
  int systemError_ = 0;
};

class EFOpenError : public EFileError {
 public:
  explicit EFOpenError(const std::string& fileName) : EFileError("Cannot open file " + fileName) {}

 protected:
  struct TReason {
    std::string Message;
  };
  explicit EFOpenError(TReason reason) : EFileError(reason.Message) {}
};

// A folder, a device or a pipe: reading one would fail, block, or never end.
inline std::string NotRegularFileMessage(const std::string& fileName) { return fileName + " is not a regular file."; }

// Refused before anything is read; an open error for those who catch those.
class ENotRegularFileError : public EFOpenError {
 public:
  explicit ENotRegularFileError(const std::string& fileName) : EFOpenError(TReason{NotRegularFileMessage(fileName)}) {}
};

class EFCreateError : public EFileError {
 public:
  explicit EFCreateError(const std::string& fileName, int systemError = 0)
      : EFileError("Cannot create file " + fileName, systemError) {}
};

// Another running Glossmith works on the file: two would overwrite each other's answers.
class EFileInUseError : public EFileError {
 public:
  explicit EFileInUseError(const std::string& fileName)
      : EFileError(fileName + " is open in another Glossmith window.") {}
};

class EWriteError : public EFileError {
 public:
  explicit EWriteError(int systemError = 0) : EFileError("Stream write error", systemError) {}
};

}  // namespace glossmith
