// The framework's error classes. Messages follow the framework's wording so that callers and
// logs read the same as in the classic environment.
#pragma once
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string Message() const { return what(); }
};

// "Cannot assign a TFoo to a TBar", bad conversions of values.
class EConvertError : public Exception { using Exception::Exception; };
// Invalid or duplicate component names.
class EComponentError : public Exception { using Exception::Exception; };
class EInvalidOperation : public Exception { using Exception::Exception; };
class EInvalidCast : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class EStringListError : public Exception { using Exception::Exception; };

class EStreamError : public Exception { using Exception::Exception; };
class EFilerError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EFilerError { using EFilerError::EFilerError; };
class EWriteError : public EFilerError { using EFilerError::EFilerError; };
class EClassNotFound : public EFilerError { using EFilerError::EFilerError; };
class EFileStreamError : public EStreamError { using EStreamError::EStreamError; };
class EFCreateError : public EFileStreamError { using EFileStreamError::EFileStreamError; };
class EFOpenError : public EFileStreamError { using EFileStreamError::EFileStreamError; };

// Access to published properties by name.
class EPropertyError : public Exception { using Exception::Exception; };
class EPropertyConvertError : public Exception { using Exception::Exception; };

class EInvalidGraphic : public Exception { using Exception::Exception; };
class EInvalidGraphicOperation : public Exception { using Exception::Exception; };
class EOutOfResources : public Exception { using Exception::Exception; };

// A malformed window description: where it is and what was expected there.
class EParserError : public EReadError {
public:
    EParserError(std::string source, int line, int column, std::string what)
        : EReadError(source + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what),
          source_(std::move(source)), line_(line), column_(column), what_(std::move(what)) {}
    const std::string& Source() const { return source_; }
    int Line() const { return line_; }
    int Column() const { return column_; }
    // The bare reason, without the position.
    const std::string& Reason() const { return what_; }

private:
    std::string source_;
    int line_, column_;
    std::string what_;
};
