// The sound player's jobs, carried out one at a time in the order given: on a thread of their own
// (the sound's own thread, which opens the sound stack and loads the files) while some wait, so
// that a slow one never holds up the game; at once on the caller's thread when none waits. One
// job runs at a time, whichever thread runs it: SDL_mixer is called by one thread at a time. A
// job's failure text, when it ran on the thread, is kept for its media player.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "forms/Controls.h"

namespace audio {

class Jobs {
public:
    using Job = std::function<std::string()>;

    Jobs() = default;
    // Carries out the jobs still queued, then ends the thread.
    ~Jobs();
    Jobs(const Jobs&) = delete;
    Jobs& operator=(const Jobs&) = delete;

    // After the jobs given before it, on the thread.
    void queue(const forms::MediaPlayer* player, Job job);
    // At once, with its failure text, when no job waits; else queued, and the empty text. A
    // player whose job failed on the thread is given that failure instead.
    std::string run(const forms::MediaPlayer* player, Job job);
    // The player's kept failure is forgotten (it is opened again).
    void forget(const forms::MediaPlayer* player);
    // Waits until every job given so far has been carried out.
    void settle();

private:
    struct Entry {
        const forms::MediaPlayer* player = nullptr;
        Job job;
    };

    void work();
    std::string runNow(const Job& job);
    void keep(const forms::MediaPlayer* player, const std::string& failure);

    std::mutex lock_;     // the queue, the count and the failures
    std::mutex running_;  // held while a job runs: one thread at a time calls SDL_mixer
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Entry> queue_;
    int pending_ = 0;  // queued, or running on the thread
    bool quit_ = false;
    std::map<const forms::MediaPlayer*, std::string> failures_;
    std::thread thread_;
};

}  // namespace audio
