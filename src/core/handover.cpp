/*
 * Passes byte buffers between one maker thread and one taker thread through a fixed pool. empty()
 * and filled() move a buffer from the free list to the filled list, and next() and taken() move it
 * back. One mutex and one condition variable guard every list and flag.
 */
#include "handover.h"

Handover::Handover(int buffers) : buffers_(std::size_t(buffers))
{
    for (QByteArray &buffer : buffers_)
        empty_.push_back(&buffer);
}

QByteArray *Handover::empty()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || !empty_.empty(); });
    if (stopped_)
        return nullptr;
    QByteArray *buffer = empty_.front();
    empty_.pop_front();
    // resize(0) keeps the buffer's capacity for the next fill.
    buffer->resize(0);
    return buffer;
}

void Handover::filled(QByteArray *buffer)
{
    change([&] { filled_.push_back(buffer); });
}

void Handover::close()
{
    change([&] { closed_ = true; });
}

QByteArray *Handover::next()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closed_ || !filled_.empty(); });
    // After close(), the buffers still filled are handed out before nullptr.
    if (filled_.empty())
        return nullptr;
    QByteArray *buffer = filled_.front();
    filled_.pop_front();
    return buffer;
}

void Handover::taken(QByteArray *buffer)
{
    change([&] { empty_.push_back(buffer); });
}

void Handover::stop()
{
    change([&] { stopped_ = true; });
}
