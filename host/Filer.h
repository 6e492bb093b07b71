// The filer a persistent object sees in DefineProperties: it declares extra stored values by
// name, each with a reader and a writer. Binary ones travel as byte streams (`Data = {...}`),
// the others as values or lists (`Strings = ('a' 'b')`).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TStream;
class TComponent;

// Reads the value of one defined property.
class TReader {
public:
    virtual ~TReader() = default;
    virtual bool ReadBoolean() = 0;
    virtual std::int64_t ReadInteger() = 0;
    virtual double ReadFloat() = 0;
    virtual std::string ReadString() = 0;
    virtual std::string ReadIdent() = 0;
    virtual void ReadListBegin() = 0;
    virtual bool EndOfList() = 0;
    virtual void ReadListEnd() = 0;
};

// Writes the value of one defined property.
class TWriter {
public:
    virtual ~TWriter() = default;
    virtual void WriteBoolean(bool v) = 0;
    virtual void WriteInteger(std::int64_t v) = 0;
    virtual void WriteFloat(double v) = 0;
    virtual void WriteString(std::string_view v) = 0;
    virtual void WriteIdent(std::string_view v) = 0;
    virtual void WriteListBegin() = 0;
    virtual void WriteListEnd() = 0;
};

using TReaderProc = std::function<void(TReader&)>;
using TWriterProc = std::function<void(TWriter&)>;
using TStreamProc = std::function<void(TStream&)>;

class TFiler {
public:
    virtual ~TFiler() = default;
    // `hasData` tells the writer whether the value is to be stored at all.
    virtual void DefineProperty(std::string_view name, const TReaderProc& readData, const TWriterProc& writeData,
                                bool hasData) = 0;
    virtual void DefineBinaryProperty(std::string_view name, const TStreamProc& readData,
                                      const TStreamProc& writeData, bool hasData) = 0;
};
