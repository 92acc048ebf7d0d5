#pragma once

#include <QtGlobal>

// Bytes that must not leak: keys, and a password on its way to its key. They
// live in memory of the cryptography library that is locked (never swapped
// out), fenced by guard pages and wiped when it is freed. While any of them
// exists, the process may not dump core on Linux, where a core file would hold
// them in the clear.
class SecretBytes
{
public:
    SecretBytes() = default;
    // size bytes; null when the memory could not be had.
    explicit SecretBytes(qsizetype size);
    SecretBytes(SecretBytes &&other) noexcept;
    SecretBytes &operator=(SecretBytes &&other) noexcept;
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    ~SecretBytes();

    bool isNull() const { return data_ == nullptr; }
    unsigned char *data() { return data_; }
    const unsigned char *data() const { return data_; }
    qsizetype size() const { return size_; }
    // Takes only the first size bytes as the secret, the rest wiped: for a
    // secret whose length is known once it is written.
    void truncate(qsizetype size);

private:
    void release();

    unsigned char *data_ = nullptr;
    qsizetype size_ = 0;
};
