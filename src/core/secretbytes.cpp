#include "secretbytes.h"

#include "sealing.h"

#include <mutex>
#include <sodium.h>
#include <utility>

#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace
{

// How many secrets exist: the first keeps the process from dumping core, the
// last gives it back what it had.
std::mutex secretsLock;
int secretsAlive = 0;
#ifdef Q_OS_LINUX
int dumpableBefore = 1;
#endif

void secretMade()
{
    const std::lock_guard<std::mutex> locked(secretsLock);
    if (secretsAlive++ > 0)
        return;
#ifdef Q_OS_LINUX
    dumpableBefore = prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}

void secretGone()
{
    const std::lock_guard<std::mutex> locked(secretsLock);
    if (--secretsAlive > 0)
        return;
#ifdef Q_OS_LINUX
    if (dumpableBefore > 0)
        prctl(PR_SET_DUMPABLE, dumpableBefore, 0, 0, 0);
#endif
}

} // namespace

SecretBytes::SecretBytes(qsizetype size)
{
    // The library must have started before it hands out memory.
    if (size < 0 || !Sealing::start())
        return;
    // Made undumpable before the memory holds anything.
    secretMade();
    data_ = static_cast<unsigned char *>(sodium_malloc(std::size_t(size)));
    if (data_ == nullptr) {
        secretGone();
        return;
    }
    size_ = size;
}

SecretBytes::SecretBytes(SecretBytes &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

SecretBytes &SecretBytes::operator=(SecretBytes &&other) noexcept
{
    if (this != &other) {
        release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

SecretBytes::~SecretBytes()
{
    release();
}

void SecretBytes::truncate(qsizetype size)
{
    if (size < 0 || size >= size_)
        return;
    sodium_memzero(data_ + size, std::size_t(size_ - size));
    size_ = size;
}

void SecretBytes::release()
{
    if (data_ == nullptr)
        return;
    // sodium_free wipes the memory before it gives it back.
    sodium_free(data_);
    data_ = nullptr;
    size_ = 0;
    secretGone();
}
