// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "System.h"

#include <QString>

#include <string>
#include <string_view>

namespace {
// The command's name as the user types it, whatever path started the program.
constexpr const char* kName = "addition10";

// Printed on stdout by handle() for -h and --help. The option names, values and exit codes here
// repeat what the code below decides, so a change to kPadOption, kSplitOption, kSpeechOption,
// padChoice() or onOrOff() needs one here too. onOrOff() also takes 1 and 0, which the text leaves
// out.
constexpr const char* kHelp =
    "Aufruf: addition10 [OPTION]\n"
    "Addition 10-er Übergang: ein Übungsprogramm für Kinder, die das Addieren\n"
    "mit Zehnerübergang lernen (7 + 5 = 12).\n"
    "\n"
    "Das Programm zeigt die Bilder aus dem Ordner „bilder“ in dem Ordner, in dem\n"
    "es gestartet wird. Der Befehl addition10 startet es in einem Ordner ohne\n"
    "eigene Bilder bei den installierten Bildern.\n"
    "\n"
    "Optionen:\n"
    "  --zahlenfeld[=WANN]  das Zahlenfeld zum Tippen zeigen: immer (ohne WANN),\n"
    "                       nie, oder auto: bei einem Touchscreen und ab der\n"
    "                       ersten Berührung (so ohne die Option)\n"
    "  --zerlegen[=an|aus]  nach einer falschen Antwort zeigen, wie die Aufgabe\n"
    "                       über die 10 geht: erst bis zur 10, dann den Rest\n"
    "                       (an ohne Wert; aus, wenn die Option fehlt)\n"
    "  --vorlesen[=an|aus]  die Frage, die Aufgaben und was nach einer Antwort\n"
    "                       kommt, mit einer deutschen Stimme des Rechners\n"
    "                       vorlesen (an ohne Wert; aus, wenn die Option fehlt)\n"
    "  -h, --help           diese Hilfe zeigen und beenden\n"
    "  -V, --version        die Version zeigen und beenden\n"
    "\n"
    "Rückgabewert: 0, wenn das Fenster geschlossen wurde; 1, wenn keine grafische\n"
    "Anzeige erreichbar ist; 2 bei einer unbekannten Option.\n";

// APP_VERSION must be a string literal, since it is joined to its neighbours when compiled.
constexpr const char* kVersion =
    "addition10 (Addition 10-er Übergang) " APP_VERSION "\n"
    "Copyright: The Addition 10 authors\n"
    "Lizenz: GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
    "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.\n"
    "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.\n";

constexpr std::string_view kPadOption = "--zahlenfeld";
constexpr std::string_view kSplitOption = "--zerlegen";
constexpr std::string_view kSpeechOption = "--vorlesen";

// What reading one argument as an option that may take a value found.
enum class Taken { NotThisOption, Taken, UnknownValue };

// Reads `argument` as `option` alone, which means `bare`, or as
// OPTION=VALUE with a value `parse` knows, into `into`.
template <typename T, typename Parse>
Taken takeOption(std::string_view argument, std::string_view option, T bare, Parse parse,
                 std::optional<T>& into) {
    // The option alone, as in "--vorlesen", stands for `bare`.
    if (argument == option) {
        into = bare;
        return Taken::Taken;
    }
    // The size is tested first, so that argument[option.size()] is inside the text. With
    // "--zahlenfeld" (12 characters), "--zahlenfeld=nie" has its '=' at index 12 and "nie" from 13
    // on, while "--zahlenfelder" has an 'e' there and is not this option.
    if (argument.size() <= option.size() || argument.substr(0, option.size()) != option ||
        argument[option.size()] != '=') {
        return Taken::NotThisOption;
    }
    // "--zahlenfeld=" gets this far with an empty value, which neither padChoice() nor onOrOff()
    // knows, so it counts as UnknownValue. `into` then keeps what it held.
    const std::optional<T> value = parse(argument.substr(option.size() + 1));
    if (!value) {
        return Taken::UnknownValue;
    }
    // A repeated option overwrites the earlier one: "--vorlesen --vorlesen=aus" leaves false.
    into = *value;
    return Taken::Taken;
}

// An on-or-off choice: an or 1, aus or 0.
std::optional<bool> onOrOff(std::string_view value) {
    // Compared exactly, so "--vorlesen=AN" is refused on the command line. machineChoice() lowers
    // the case before it calls this.
    if (value == "an" || value == "1") {
        return true;
    }
    if (value == "aus" || value == "0") {
        return false;
    }
    return std::nullopt;
}

// A choice the school made for the machine, written by an admin into the
// registry or a policy: read as typed, in any case, with blanks around it.
// One `parse` does not know is said on `err` (with the values it knows and
// what comes instead), and `otherwise` taken, as without the choice.
template <typename T, typename Parse>
T machineChoice(const std::optional<std::string>& machine, Parse parse, T otherwise,
                const char* name, const char* known, const char* instead, std::FILE* err) {
    // Only a choice that is absent passes silently; one that is set but blank goes on to `parse`
    // and is reported as unknown.
    if (!machine) {
        return otherwise;
    }
    // " Nie " becomes "nie" here, which padChoice() knows.
    const QString typed = QString::fromStdString(*machine).trimmed().toLower();
    if (const std::optional<T> choice = parse(typed.toStdString())) {
        return *choice;
    }
    // The message quotes the text as it was set, not the trimmed one, so that it can be found
    // again in the settings. Unlike a bad argument, a bad setting does not stop the start.
    System::writeText(err, std::string(kName) + ": unbekannter Wert „" + *machine + "“ für " +
                               name + " in den Einstellungen des Rechners (" + known + "); " +
                               instead + ".\n");
    return otherwise;
}

// An on-or-off choice, off unless the command line or the machine turns it on.
bool onOrOffFor(const std::optional<bool>& commandLine, const std::optional<std::string>& machine,
                const char* name, const char* instead, std::FILE* err) {
    // What counts is whether the command line said anything, not what it said: "--vorlesen=aus"
    // holds false and still wins over a machine set to 1. The machine's text is then not read, so
    // a wrong value there brings no message.
    return commandLine ? *commandLine
                       : machineChoice(machine, onOrOff, false, name, "1 oder an, 0 oder aus",
                                       instead, err);
}

// Says on `err` what is wrong with `argument`, points to --help, and returns the exit status for
// handle() to pass on. The status is kUsageError even when the message cannot be written.
int refuse(std::FILE* err, const char* what, std::string_view argument) {
    std::string text = std::string(kName) + ": " + what + " „";
    text.append(argument);
    text += "“\n„" + std::string(kName) + " --help“ zeigt, was das Programm annimmt.\n";
    System::writeText(err, text);
    return CommandLine::kUsageError;
}
} // namespace

// Shared by takeOption() for the command line and machineChoice() for the machine's setting, so
// both know the same three words.
std::optional<PadChoice> CommandLine::padChoice(std::string_view value) {
    if (value == "immer") {
        return PadChoice::Always;
    }
    if (value == "nie") {
        return PadChoice::Never;
    }
    if (value == "auto") {
        return PadChoice::Auto;
    }
    return std::nullopt;
}

PadChoice CommandLine::padFor(const Options& options, const std::optional<std::string>& machine,
                              std::FILE* err) {
    // options.pad is empty only when no --zahlenfeld was given. An explicit "--zahlenfeld=auto" is
    // a choice as well, and overrides a machine set to "nie".
    return options.pad ? *options.pad
                       : machineChoice(machine, padChoice, PadChoice::Auto, "Zahlenfeld",
                                       "immer, nie oder auto",
                                       "das Zahlenfeld kommt wie ohne die Einstellung", err);
}

bool CommandLine::splitFor(const Options& options, const std::optional<std::string>& machine,
                           std::FILE* err) {
    // "Zerlegen" serves only to name the setting in the message; the caller has already looked up
    // its text.
    return onOrOffFor(options.split, machine, "Zerlegen", "die Aufgaben kommen ohne Zerlegung",
                      err);
}

bool CommandLine::speechFor(const Options& options, const std::optional<std::string>& machine,
                            std::FILE* err) {
    return onOrOffFor(options.speech, machine, "Vorlesen", "das Programm liest nicht vor", err);
}

// Goes through the arguments from left to right and stops at the first that ends the program, so
// "--help --foo" shows the help and "--foo --help" is refused. Options read before a refusal stay
// in `options`.
std::optional<int> CommandLine::handle(int argc, const char* const* argv, std::FILE* out,
                                       std::FILE* err, Options& options) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // After "--" every word is an argument, and the program takes none.
        if (optionsEnded) {
            return refuse(err, "unerwartetes Argument", argument);
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            // Help that could not be written, for example to a closed pipe, ends with 1 instead of
            // 0.
            return System::writeText(out, kHelp) ? 0 : 1;
        }
        if (argument == "-V" || argument == "--version") {
            return System::writeText(out, kVersion) ? 0 : 1;
        }
        // Each argument is tried against all three options. At most one can match, because
        // takeOption() compares the whole name up to the '=', and each writes only its own field.
        // A new option needs a row here.
        const struct {
            Taken taken;
            const char* values;
        } read[] = {
            {takeOption(argument, kPadOption, PadChoice::Always, padChoice, options.pad),
             "immer, nie oder auto"},
            {takeOption(argument, kSplitOption, true, onOrOff, options.split), "an oder aus"},
            {takeOption(argument, kSpeechOption, true, onOrOff, options.speech), "an oder aus"},
        };
        bool taken = false;
        for (const auto& [how, values] : read) {
            // `values` is the hint for the message, so "--zerlegen=ja" is answered with "an oder
            // aus". The joined text is a temporary that lasts until refuse() returns, which is
            // long enough for its c_str().
            if (how == Taken::UnknownValue) {
                return refuse(err, ("unbekannter Wert (" + std::string(values) + ") in").c_str(),
                              argument);
            }
            taken = taken || how == Taken::Taken;
        }
        if (taken) {
            continue;
        }
        // A lone "-" or an empty argument counts as an unexpected argument, "-x" as an unknown
        // option. The size test also keeps front() away from an empty text.
        return refuse(err,
                      argument.size() > 1 && argument.front() == '-' ? "unbekannte Option"
                                                                     : "unerwartetes Argument",
                      argument);
    }
    return std::nullopt;
}
