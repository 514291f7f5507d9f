/*
 * Records the first interrupt in a flag that the frame loop polls and arms an alarm, which ends
 * the process unless acknowledge is called within kGraceSeconds.
 */
#include "host/InterruptSignals.h"

#include <unistd.h>

#include <csignal>

namespace host {

namespace {

volatile std::sig_atomic_t g_signal = 0;

void endByFirstSignal(int)
{
    const int sig = g_signal;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void onInterrupt(int sig)
{
    if (g_signal != 0) return;
    g_signal = sig;
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGALRM, endByFirstSignal);
    alarm(InterruptSignals::kGraceSeconds);
}

}  // namespace

void InterruptSignals::install()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool InterruptSignals::requested() { return g_signal != 0; }

void InterruptSignals::acknowledge()
{
    // Cancels the pending alarm; otherwise an orderly shutdown that outlasts the grace time would
    // be cut short.
    if (g_signal != 0) alarm(0);
}

}  // namespace host
