/*
 * Runs sound jobs in order on a thread started by the first queue(), or directly in run() when
 * nothing is pending. `lock_` is released while a job runs under `running_`, so queueing need not
 * wait for a slow job. The count drops only after a failure is kept, so settle() returns with
 * failures recorded.
 */
#include "audio/Jobs.h"

namespace audio {

Jobs::~Jobs() {
    {
        std::lock_guard lock(lock_);
        quit_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void Jobs::queue(const forms::MediaPlayer* player, Job job) {
    std::lock_guard lock(lock_);
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    queue_.push_back({player, std::move(job)});
    ++pending_;
    wake_.notify_one();
}

std::string Jobs::run(const forms::MediaPlayer* player, Job job) {
    {
        std::lock_guard lock(lock_);
        auto failed = failures_.find(player);
        if (failed != failures_.end()) return failed->second;
        // The count includes a job already taken off the queue, so this one cannot overtake it.
        if (pending_ > 0) {
            queue_.push_back({player, std::move(job)});
            ++pending_;
            return {};
        }
    }
    return runNow(job);
}

void Jobs::forget(const forms::MediaPlayer* player) {
    std::lock_guard lock(lock_);
    failures_.erase(player);
}

void Jobs::settle() {
    std::unique_lock lock(lock_);
    idle_.wait(lock, [this] { return pending_ == 0; });
}

void Jobs::work() {
    for (;;) {
        Entry next;
        {
            std::unique_lock lock(lock_);
            wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
            // Quitting ends the loop only once the queue is empty.
            if (queue_.empty()) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        keep(next.player, runNow(next.job));
        std::lock_guard lock(lock_);
        if (--pending_ == 0) idle_.notify_all();
    }
}

std::string Jobs::runNow(const Job& job) {
    std::lock_guard running(running_);
    return job();
}

void Jobs::keep(const forms::MediaPlayer* player, const std::string& failure) {
    std::lock_guard lock(lock_);
    // The first failure stays until forget().
    if (!failure.empty()) failures_.try_emplace(player, failure);
}

}  // namespace audio
