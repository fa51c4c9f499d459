#pragma once
// The file errors that reach the user's error box. Messages are built by
// concatenation, never by a format string, so a name holding '%' prints as is.
#include <stdexcept>
#include <string>

namespace glossmith {

class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
  explicit EFCreateError(const std::string& fileName) : EFileError("Cannot create file " + fileName) {}
};

class EWriteError : public EFileError {
 public:
  EWriteError() : EFileError("Stream write error") {}
};

}  // namespace glossmith
