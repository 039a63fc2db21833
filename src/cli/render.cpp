#include "cli/render.h"

#include "project/projectfile.h"
#include "render/rendercommand.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace velkon {

namespace {

// Set by SIGINT or SIGTERM: the run stops before its next frame and removes
// what it wrote, as a failed run does. A lock-free atomic store is safe in a
// signal handler.
std::atomic<bool> gStop{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) { gStop.store(true); }

// Catches the two signals for the lifetime of a run, then puts back what was there.
class TStopSignals {
public:
    TStopSignals() {
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART; // a write in progress goes on and ends whole
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~TStopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    TStopSignals(const TStopSignals&) = delete;
    TStopSignals& operator=(const TStopSignals&) = delete;

private:
    struct sigaction oldInt_ {}, oldTerm_ {};
};

} // namespace

int RunRender(const QStringList& args, QTextStream& err) {
    // The progress line is for a person watching, not for a log or a pipe.
    const bool terminal = isatty(fileno(stderr)) == 1;
    const TStopSignals stopSignals;
    return TRenderCommand::Main(
        args, [](TScene& scene, const QString& path, TErrorLog& log) { ReadProject(scene, path, log); }, err,
        terminal, &gStop);
}

} // namespace velkon
