#pragma once

#include <QString>
#include <optional>
#include <utility>

class QFileDevice;

// Why something the program tried did not work, in the words the user reads:
// what could not be done, the file's native path and the system's own reason.
struct Failure {
    QString message;
};

// What an operation that can fail gives back: its value, or the failure that
// tells the user why there is none. Reading, writing, saving, the journal,
// printing and exporting all answer in this one shape, and the window that
// started them shows the failure, so none is lost on the way.
template <typename T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : message_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    // Why it failed; empty when it did not.
    const QString &message() const { return message_; }
    Failure failure() const { return {message_}; }

    const T &value() const { return *value_; }
    T &value() { return *value_; }
    const T *operator->() const { return &*value_; }
    T *operator->() { return &*value_; }

private:
    std::optional<T> value_;
    QString message_;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : message_(std::move(failure.message)), ok_(false) {}

    bool ok() const { return ok_; }
    const QString &message() const { return message_; }
    Failure failure() const { return {message_}; }

private:
    QString message_;
    bool ok_ = true;
};

namespace Failures
{

// "<native path>: <reason>", the way a file's failure is told.
Failure ofFile(const QString &path, const QString &reason);

// The system's own words for why the last call on file failed ("No space
// left on device"). Qt leaves some failures without words ("Unknown error");
// those take the reason the system gave for the failed call.
QString reasonOf(const QFileDevice &file);

} // namespace Failures
