// What the benchmarks read of a process: the CPU time it has used (user + system, all threads,
// or its main thread) and its peak resident memory (VmHWM, from /proc).
#pragma once

#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

// Seconds of CPU of a clock of this process, to the nanosecond (/proc counts in 10 ms ticks,
// too coarse for an idle program over ten seconds).
inline double cpuSecondsBy(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// This process, all its threads.
inline double cpuSeconds() { return cpuSecondsBy(CLOCK_PROCESS_CPUTIME_ID); }
// This process's main thread alone (the event loop, without the sound's threads); to be called
// on the main thread.
inline double mainThreadCpuSeconds() { return cpuSecondsBy(CLOCK_THREAD_CPUTIME_ID); }

// The peak resident set of the process `pid`, in KiB; -1 when it cannot be read.
inline long peakMemoryKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// A moment of this process: its real time and the CPU it has used so far, with a count of ticks.
struct Sample {
    double real = 0;
    double cpu = 0;
    double mainThreadCpu = 0;
    std::uint64_t ticks = 0;

    static Sample now(std::uint64_t ticks) {
        const auto t = std::chrono::steady_clock::now().time_since_epoch();
        return {std::chrono::duration<double>(t).count(), cpuSeconds(), mainThreadCpuSeconds(),
                ticks};
    }
};

// Prints what happened between two samples: CPU as a share of one core (the whole process and
// its main thread), real seconds, ticks.
inline void report(const Sample& from, const Sample& to) {
    const double seconds = to.real - from.real;
    const auto ticks = static_cast<unsigned long long>(to.ticks - from.ticks);
    std::printf(
        "cpu_percent=%.3f main_thread_percent=%.3f seconds=%.3f ticks=%llu "
        "ticks_per_second=%.1f\n",
        100.0 * (to.cpu - from.cpu) / seconds,
        100.0 * (to.mainThreadCpu - from.mainThreadCpu) / seconds, seconds, ticks,
        static_cast<double>(ticks) / seconds);
    std::fflush(stdout);
}

}  // namespace bench
