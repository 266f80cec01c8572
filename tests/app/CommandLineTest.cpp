// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the command line asks of the window: the pad's choice, and when the
// program ends at once instead.
#include "CommandLine.h"
#include "RulesTest.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Feeds tables of argument lists and machine values to CommandLine and checks the exit status, the
// options read and the text written to the error stream. The first test goes through handle(),
// which fills an Options object. The other two set Options by hand and check how padFor, splitFor
// and speechFor weigh them against the machine's text. Each table sits in a function-local static
// that a _data function and its test both read, so a row hands over only an index into it.
// Temporary files take the place of the output streams.
struct Case {
    std::vector<std::string> arguments;
    std::optional<int> status;    // none: the window opens
    std::optional<PadChoice> pad; // none: left to the machine's choice
    // Unset and false differ here: no --zerlegen leaves it unset, so the machine may still decide,
    // while --zerlegen=aus gives false. The default lets the rows about the pad leave it out.
    std::optional<bool> split = std::nullopt;
    std::optional<bool> speech = std::nullopt;
};

constexpr int kRefused = CommandLine::kUsageError;

const std::vector<Case>& cases() {
    // Built on the first call and kept until the program ends, so references to its rows and
    // pointers into its strings stay valid.
    static const std::vector<Case> table{
        {{}, std::nullopt, std::nullopt},
        {{"--zahlenfeld"}, std::nullopt, PadChoice::Always},
        {{"--zahlenfeld=immer"}, std::nullopt, PadChoice::Always},
        {{"--zahlenfeld=nie"}, std::nullopt, PadChoice::Never},
        {{"--zahlenfeld=auto"}, std::nullopt, PadChoice::Auto},
        // The last word of the teacher's counts.
        {{"--zahlenfeld=nie", "--zahlenfeld"}, std::nullopt, PadChoice::Always},
        {{"--zahlenfeld", "--zahlenfeld=nie"}, std::nullopt, PadChoice::Never},
        {{"--"}, std::nullopt, std::nullopt},
        {{"--zahlenfeld=nie", "--"}, std::nullopt, PadChoice::Never},
        {{"--help"}, 0, PadChoice::Auto},
        {{"--zahlenfeld=nie", "-V"}, 0, PadChoice::Auto},
        {{"--", "-h"}, kRefused, PadChoice::Auto},
        {{"--", "--zahlenfeld"}, kRefused, PadChoice::Auto},
        {{"--zahlenfeld=ja"}, kRefused, PadChoice::Auto},
        {{"-reverse"}, kRefused, PadChoice::Auto},
        {{"--zerlegen"}, std::nullopt, std::nullopt, true},
        {{"--zerlegen=an"}, std::nullopt, std::nullopt, true},
        {{"--zerlegen=aus"}, std::nullopt, std::nullopt, false},
        {{"--zerlegen", "--zahlenfeld=nie"}, std::nullopt, PadChoice::Never, true},
        {{"--zerlegen=aus", "--zerlegen"}, std::nullopt, std::nullopt, true},
        {{"--zerlegen=ja"}, kRefused, PadChoice::Auto},
        {{"--zerlegen="}, kRefused, PadChoice::Auto},
        {{"--zerlegenx"}, kRefused, PadChoice::Auto},
        {{"--vorlesen"}, std::nullopt, std::nullopt, std::nullopt, true},
        {{"--vorlesen=an"}, std::nullopt, std::nullopt, std::nullopt, true},
        {{"--vorlesen=aus"}, std::nullopt, std::nullopt, std::nullopt, false},
        {{"--vorlesen", "--zerlegen"}, std::nullopt, std::nullopt, true, true},
        {{"--vorlesen=ja"}, kRefused, PadChoice::Auto},
        {{"--sprache"}, kRefused, PadChoice::Auto},
        {{"--hilfe"}, kRefused, PadChoice::Auto},
    };
    return table;
}

// The pad's choice for a start: the command line's, then the one the
// school made for the machine (read as an admin types it), then auto; a
// machine's value the program does not know is said, and auto taken.
struct Choice {
    // Unset means no option was given. An explicit Auto is a choice of its own: with "nie" on the
    // machine the result is Auto, not Never.
    std::optional<PadChoice> commandLine;
    // None means the machine has no value. An empty string is a value, and an unknown one, so it
    // is reported.
    std::optional<std::string> machine;
    PadChoice expected;
    bool said;
};

const std::vector<Choice>& choices() {
    static const std::vector<Choice> table{
        {std::nullopt, std::nullopt, PadChoice::Auto, false},
        {std::nullopt, "immer", PadChoice::Always, false},
        {std::nullopt, "nie", PadChoice::Never, false},
        {PadChoice::Never, "immer", PadChoice::Never, false},
        {PadChoice::Auto, "nie", PadChoice::Auto, false},
        {std::nullopt, " Immer ", PadChoice::Always, false},
        {std::nullopt, "ja", PadChoice::Auto, true},
        {std::nullopt, "", PadChoice::Auto, true},
    };
    return table;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The file is deleted when fclose closes it at the end of the test. tmpfile gives null on failure,
// for which unique_ptr does not call fclose, so the tests check the pointer before they use it.
File temporaryFile() {
    return File(std::tmpfile(), std::fclose);
}

// What the program wrote to `file`.
std::string written(const File& file) {
    // A stream that was just written must be repositioned before it is read, and the text is
    // wanted from its start.
    std::rewind(file.get());
    // Only the first 511 bytes are read, so a message looked for by a test has to lie within them.
    char text[512] = {};
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file.get());
    return std::string(text, length);
}

} // namespace

// An on-or-off choice for a start (the split, speech): the command
// line's, then the machine's.
struct SplitChoice {
    std::optional<bool> commandLine;
    std::optional<std::string> machine;
    // A plain bool, because a start without any choice has a definite result too: off.
    bool expected;
    bool said;
};

// The rows with false against "1" and true against "0" show that the command line wins by being
// given, not by being true. Blanks around a machine's value and capital letters do not matter: "
// An " is on.
const std::vector<SplitChoice>& splitChoices() {
    static const std::vector<SplitChoice> table{
        {std::nullopt, std::nullopt, false, false},
        {std::nullopt, "1", true, false},
        {std::nullopt, " An ", true, false},
        {std::nullopt, "0", false, false},
        {std::nullopt, "aus", false, false},
        {false, "1", false, false},
        {true, "0", true, false},
        {std::nullopt, "ja", false, true},
    };
    return table;
}

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheTeacherAsks_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < cases().size(); ++i) {
            std::string name = "addition10";
            for (const std::string& argument : cases()[i].arguments) {
                name += ' ' + argument;
            }
            QTest::newRow(name.c_str()) << int(i);
        }
    }
    void readsWhatTheTeacherAsks() {
        QFETCH(int, index);
        const Case& c = cases()[std::size_t(index)];
        // The program's name comes first, as in a real argv, so the arguments start at index 1.
        // The pointers refer to strings in the table, which outlives the call.
        std::vector<const char*> argv{"addition10"};
        for (const std::string& argument : c.arguments) {
            argv.push_back(argument.c_str());
        }
        const File out = temporaryFile();
        const File err = temporaryFile();
        QVERIFY(out && err);
        CommandLine::Options options;
        const std::optional<int> status = CommandLine::handle(
            static_cast<int>(argv.size()), argv.data(), out.get(), err.get(), options);
        QVERIFY(status == c.status);
        // The options count only if the window opens. The PadChoice::Auto in rows with a status is
        // therefore not compared with anything.
        if (!status) {
            QVERIFY(options.pad == c.pad);
            QVERIFY(options.split == c.split);
            QVERIFY(options.speech == c.speech);
        }
    }

    void takesTheCommandLineThenTheMachine_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < choices().size(); ++i) {
            const Choice& c = choices()[i];
            // A start without an option shows as -1. A missing machine value shows as (none),
            // which keeps it apart from the empty one, shown as "".
            QTest::addRow("line %d, machine \"%s\"", c.commandLine ? int(*c.commandLine) : -1,
                          c.machine ? c.machine->c_str() : "(none)")
                << int(i);
        }
    }
    void takesTheCommandLineThenTheMachine() {
        QFETCH(int, index);
        const Choice& c = choices()[std::size_t(index)];
        const File err = temporaryFile();
        QVERIFY(err);
        CommandLine::Options options;
        options.pad = c.commandLine;
        QCOMPARE(CommandLine::padFor(options, c.machine, err.get()), c.expected);
        // Read only after padFor has run, since that call writes the message.
        const std::string said = written(err);
        QVERIFY2(!said.empty() == c.said, said.c_str());
        // The machine's value is dereferenced below, so a row that expects a message must have
        // one.
        if (c.said) {
            QVERIFY2(said.find("unbekannter Wert „" + *c.machine + "“ für Zahlenfeld") !=
                         std::string::npos,
                     said.c_str());
        }
    }

    void takesAnOnOrOffChoiceFromTheCommandLineThenTheMachine_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("index");
        // The word names the row, selects the option under test and is looked for in the message.
        // Two words and eight table rows give 16 runs.
        for (const char* choice : {"Zerlegen", "Vorlesen"}) {
            for (std::size_t i = 0; i < splitChoices().size(); ++i) {
                const SplitChoice& c = splitChoices()[i];
                QTest::addRow("%s: line %d, machine \"%s\"", choice,
                              c.commandLine ? int(*c.commandLine) : -1,
                              c.machine ? c.machine->c_str() : "(none)")
                    << QString::fromLatin1(choice) << int(i);
            }
        }
    }
    void takesAnOnOrOffChoiceFromTheCommandLineThenTheMachine() {
        QFETCH(QString, choice);
        QFETCH(int, index);
        const SplitChoice& c = splitChoices()[std::size_t(index)];
        const File err = temporaryFile();
        QVERIFY(err);
        CommandLine::Options options;
        // Decides both which option is set and which function is asked. The other option stays
        // unset.
        const bool split = choice == QLatin1String("Zerlegen");
        (split ? options.split : options.speech) = c.commandLine;
        QCOMPARE(split ? CommandLine::splitFor(options, c.machine, err.get())
                       : CommandLine::speechFor(options, c.machine, err.get()),
                 c.expected);
        const std::string said = written(err);
        QVERIFY2(!said.empty() == c.said, said.c_str());
        if (c.said) {
            QVERIFY2(said.find("unbekannter Wert „" + *c.machine + "“ für " +
                               choice.toStdString()) != std::string::npos,
                     said.c_str());
        }
    }
};

// Runs the tests without creating an application object. The .moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
