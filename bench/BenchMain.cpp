// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Figures for speed and memory: bench_addition [--runs N] [--answers N]
// Run in the build folder, beside bilder/. Prints medians and ratios.
#include "Probes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// Measures start-up, answer time and memory by starting its own executable again as child
// processes, then prints medians and ratios. main() first looks for a mode word: with
// "startup-real", "startup-bare" or "answers" this process becomes a measured run in Probes,
// otherwise it is the driver. The driver starts its children through child() and picks their
// figures out of lines that begin with "shown", "answer" or "memory", so those words and the
// number of fields must match what Probes prints. Times are reduced by median(), which gives 0 for
// an empty list.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The caller owns the process and deletes it. Standard output stays in the pipe for the driver to
// read, while errors go straight to the driver's own error stream.
QProcess* child(const QString& mode, const QStringList& extra = {}) {
    auto* process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Runs without a display unless the user has chosen a platform, which is then kept for every
    // child.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), QStringList{mode} + extra);
    return process;
}

// Milliseconds from starting the process to its window on screen, and its peak memory.
std::pair<double, double> startup(const char* mode) {
    QElapsedTimer timer;
    timer.start();
    QProcess* process = child(QString::fromLatin1(mode));
    QByteArray line;
    // The pipe may deliver the line in pieces, so reading goes on to the newline. A child that
    // ends early or is silent for 30 seconds stops the loop, and the check on the words below
    // reports it.
    while (!line.contains('\n') && process->waitForReadyRead(30000)) {
        line += process->readAll();
    }
    // Taken before waiting for the end, so the child's exit is not part of the time.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    process->waitForFinished(30000);
    delete process;
    const QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() != 2 || words[0] != "shown") {
        std::fprintf(stderr, "%s did not show its window\n", mode);
        std::exit(1);
    }
    // The child reports KiB: "shown 51200" becomes 50 MiB.
    return {ms, words[1].toDouble() / 1024.0};
}

// Stops one short of the last word, since a name there has no value behind it; the fallback is
// used then.
int argument(int argc, char* argv[], const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::atoi(argv[i + 1]);
        }
    }
    return fallback;
}
} // namespace

int main(int argc, char* argv[]) {
    // The modes come before the QCoreApplication below, because the probes create a QApplication
    // and a process can hold only one application object.
    if (argc >= 2 && std::strcmp(argv[1], "startup-real") == 0) {
        return Probes::startup(argc, argv, true);
    }
    if (argc >= 2 && std::strcmp(argv[1], "startup-bare") == 0) {
        return Probes::startup(argc, argv, false);
    }
    if (argc >= 3 && std::strcmp(argv[1], "answers") == 0) {
        return Probes::answers(argc, argv, std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const int runs = argument(argc, argv, "--runs", 15);
    const int answers = argument(argc, argv, "--answers", 10000);

    std::vector<double> realMs, bareMs, realPeak, barePeak;
    startup("startup-real"); // the first start fills the disk cache for both
    // Real and bare starts take turns, so a machine that grows slower or faster during the run
    // affects both alike.
    for (int i = 0; i < runs; ++i) {
        const auto [rMs, rPeak] = startup("startup-real");
        const auto [bMs, bPeak] = startup("startup-bare");
        realMs.push_back(rMs);
        realPeak.push_back(rPeak);
        bareMs.push_back(bMs);
        barePeak.push_back(bPeak);
    }

    QProcess* player = child(QStringLiteral("answers"), {QString::number(answers)});
    // No time limit, as the length of the run depends on the number of answers. QProcess keeps the
    // output until it is read below.
    player->waitForFinished(-1);
    std::vector<double> answerUs, loadUs;
    double after10 = 0, afterAll = 0, peak = 0;
    for (const QByteArray& line : player->readAllStandardOutput().split('\n')) {
        const QList<QByteArray> w = line.split(' ');
        // Nanoseconds become microseconds: "answer 2500000 800000" counts as 2500 and 800. The
        // empty piece after the last newline has an empty first word and matches neither branch.
        if (w[0] == "answer" && w.size() == 3) {
            answerUs.push_back(w[1].toDouble() / 1000.0);
            loadUs.push_back(w[2].toDouble() / 1000.0);
        } else if (w[0] == "memory" && w.size() == 4) {
            after10 = w[1].toDouble() / 1024.0;
            afterAll = w[2].toDouble() / 1024.0;
            peak = w[3].toDouble() / 1024.0;
        }
    }
    delete player;
    // A run that broke off prints no memory line and leaves afterAll at 0. Stopping here keeps the
    // ratios from being worked out without figures.
    if (answerUs.empty() || afterAll == 0) {
        std::fprintf(stderr, "the answer run gave no figures\n");
        return 1;
    }

    const double sReal = median(realMs), sBare = median(bareMs);
    const double aReal = median(answerUs), aBare = median(loadUs);
    const double pBare = median(barePeak);
    std::printf("Start-up, process start to window shown (median of %d runs):\n", runs);
    std::printf("  program %.1f ms, bare window %.1f ms, ratio %.2f (target <= 1.15)\n", sReal,
                sBare, sReal / sBare);
    std::printf("Answer, Enter to next task shown (median of %zu answers):\n", answerUs.size());
    std::printf("  program %.0f us, bare picture load %.0f us, ratio %.2f\n", aReal, aBare,
                aReal / aBare);
    std::printf("Memory, resident:\n");
    std::printf("  after 10 answers %.1f MiB, after %d answers %.1f MiB, growth %.2f MiB "
                "(target < 1)\n",
                after10, answers, afterAll, afterAll - after10);
    // The peak of the whole answer run is set against the median peak of the bare starts.
    std::printf("  peak %.1f MiB, bare window's peak %.1f MiB, ratio %.2f (target <= 1.15)\n", peak,
                pBare, peak / pBare);
    std::printf("  (start-up peak of the program %.1f MiB)\n", median(realPeak));
    return 0;
}
