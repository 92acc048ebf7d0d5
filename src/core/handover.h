#pragma once

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

// Hands pieces of bytes from a thread that makes them to a thread that takes
// them, through a few buffers used in turn: the maker fills one while the
// taker works on another, and neither ever holds more than those few.
class Handover
{
public:
    explicit Handover(int buffers = 3);

    // For the maker: an empty buffer to fill, once one is free; nullptr once
    // the taker has stopped.
    QByteArray *empty();
    void filled(QByteArray *buffer);
    // The maker has made its last piece.
    void close();

    // For the taker: the next buffer filled, once there is one; nullptr once
    // the maker has closed and every piece was taken.
    QByteArray *next();
    void taken(QByteArray *buffer);
    // The taker wants no more: the maker's next wait for a buffer ends.
    void stop();

private:
    // Makes a change under the lock, and tells the thread that waits for it.
    template <typename Change> void change(Change make)
    {
        {
            const std::lock_guard lock(mutex_);
            make();
        }
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<QByteArray> buffers_;
    std::deque<QByteArray *> empty_;
    std::deque<QByteArray *> filled_;
    bool closed_ = false;
    bool stopped_ = false;
};
