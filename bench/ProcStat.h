// What the benchmarks read of a process from /proc: the CPU time it has used (user + system,
// all threads) and its peak resident memory (VmHWM).
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

// Seconds of CPU, user and system together, from a /proc stat file of a process or a thread.
inline double cpuSecondsOf(const std::string& statFile) {
    std::ifstream in(statFile);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name, in parentheses, may hold blanks: fields are counted after its end.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;  // state (3) ... cmajflt (13)
    long long utime = 0;
    long long stime = 0;
    fields >> utime >> stime;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// This process, all its threads.
inline double cpuSeconds() { return cpuSecondsOf("/proc/self/stat"); }
// This process's main thread alone (the event loop, without the sound's threads).
inline double mainThreadCpuSeconds() {
    return cpuSecondsOf("/proc/self/task/" + std::to_string(getpid()) + "/stat");
}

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
