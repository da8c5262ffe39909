#include "app/TerminalMode.h"

#include <wx/cmdline.h>
#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/CommandLine.h"
#include "app/ConsoleSession.h"
#include "app/ExitStatus.h"
#include "app/InputLines.h"
#include "app/SettingsStart.h"
#include "engine/Dictionary.h"
#include "engine/PasswordGenerator.h"
#include "engine/RecipeEntropy.h"
#include "engine/SimplePasswordTest.h"
#include "framework/codes/orlUtf8Text.h"
#include "framework/config/orlSystemConfig.h"
#include "settings/PasswordConfig.h"
#include "settings/SettingLimits.h"

namespace {

// Standard output, checked at every write: the first failure is told on standard error once,
// with the system's reason, and nothing more is written.
class Output {
  public:
    Output(std::FILE* outputStream, std::FILE* errorStream) : out(outputStream), err(errorStream) {}

    bool Write(const wxString& text) {
        if (failed) {
            return false;
        }
        errno = 0;
        if (!PrintUtf8(out, text)) {
            Fail();
        }
        return !failed;
    }

    // Flushes what is buffered; the status of the mode when that worked, else the status of a
    // failed write.
    int Finish(int status) {
        if (!failed) {
            errno = 0;
            if (std::fflush(out) != 0 || std::ferror(out)) {
                Fail();
            }
        }
        return failed ? kExitInputOutput : status;
    }

  private:
    void Fail() {
        const int error = errno != 0 ? errno : EIO;
        failed = true;
        PrintUtf8(err, wxString::Format(_("tessarin: standard output could not be written: %s"),
                                        wxString(std::strerror(error))) +
                           "\n");
    }

    std::FILE* out;
    std::FILE* err;
    bool failed = false;
};

// The generator's complaints, one message to a line.
class StreamReporter : public GenerationReporter {
  public:
    explicit StreamReporter(std::FILE* errorStream) : err(errorStream) {}
    void ShowError(const wxString& message) override { PrintUtf8(err, message + "\n"); }

  private:
    std::FILE* err;
};

struct Request {
    bool generate = false;
    bool check = false;
    bool entropy = false;
    long count = 0;  // 0: as the settings say
    long level = 0;  // 0: as the settings say
    wxString initialFile;
};

// Reads the command line; on a fault prints one line and returns false with the status. The
// help goes to standard output.
bool ParseRequest(int argc, char** argv, Output& out, std::FILE* err, Request& request,
                  int& status) {
    if (const wxString fault = CommandLineLengthFault(argc); !fault.empty()) {
        PrintUtf8(err, fault + "\n");
        status = kExitUsage;
        return false;
    }
    wxCmdLineParser parser(argc, argv);
    DescribeCommandLine(parser);
    switch (parser.Parse(false)) {
        case 0:
            break;
        case -1:  // the help
            out.Write(parser.GetUsageString());
            status = kExitOk;
            return false;
        default:  // the parser has said what is wrong
            status = kExitUsage;
            return false;
    }
    request.generate = parser.Found("g");
    request.check = parser.Found("c");
    request.entropy = parser.Found("e");
    parser.Found("i", &request.initialFile);
    const bool hasCount = parser.Found("n", &request.count);
    const bool hasLevel = parser.Found("level", &request.level);

    wxString fault;
    if (request.generate && request.check) {
        fault = _("--generate and --check cannot be used together");
    } else if (request.entropy && (request.generate || request.check)) {
        fault = _("--entropy cannot be used with --generate or --check");
    } else if (request.entropy && parser.Found("v")) {
        fault = _("--version cannot be used with --entropy");
    } else if (request.entropy && (hasCount || hasLevel)) {
        fault = _("--count and --level do not go with --entropy");
    } else if (request.entropy) {
        return true;
    } else if (!request.generate && !request.check) {
        fault = _("--count and --level need --generate or --check");
    } else if (parser.Found("v")) {
        fault = _("--version cannot be used with --generate or --check");
    } else if (hasCount && !request.generate) {
        fault = _("--count goes with --generate");
    } else if (hasLevel && !request.check) {
        fault = _("--level goes with --check");
    } else if (hasCount && (request.count < 1 || request.count > kMaxBatchPasswords)) {
        fault = wxString::Format(_("--count must be from 1 to %d"), kMaxBatchPasswords);
    } else if (hasLevel && request.level != 1 && request.level != 2) {
        fault = _("--level must be 1 or 2");
    }
    if (!fault.empty()) {
        PrintUtf8(err, fault + "\n");
        status = kExitUsage;
        return false;
    }
    return true;
}

// The settings as the window would start with them, read without writing anything. A settings
// file that is there but cannot be read, or does not look like one, is told and ends the mode:
// passwords made from the defaults instead would look right and be wrong.
bool LoadSettings(const wxString& programPath, const wxString& initialFile, std::FILE* err,
                  PasswordConfig& config) {
    const SettingsStart start = StartSettings(programPath, initialFile, config);
    switch (start.state) {
        case orlSettingsFileState::Missing:
        case orlSettingsFileState::Usable:
            return true;
        case orlSettingsFileState::Unreadable:
            PrintUtf8(err, wxString::Format(_("tessarin: the settings file %s cannot be read"),
                                            start.path) +
                               "\n");
            return false;
        case orlSettingsFileState::Refused:
            PrintUtf8(err,
                      wxString::Format(_("tessarin: %s does not look like a settings file (it is "
                                         "too large or too long, it holds lines that a settings "
                                         "file does not have, or it is not a plain file)"),
                                       start.path) +
                          "\n");
            return false;
    }
    return false;
}

// The entropy of one password of the settings and a word for it: "87.3 bits, strong".
int PrintEntropy(const PasswordConfig& config, Output& out, std::FILE* err) {
    const GenerationSettings settings = config.GetGenerationSettings();
    const RecipeEntropy entropy = ComputeRecipeEntropy(settings, Dictionary::Get());
    if (!entropy.valid) {
        // The generator says what is wrong with the settings, where it can.
        PasswordGenerator generator(settings, Dictionary::Get());
        StreamReporter reporter(err);
        if (generator.CheckSetting(reporter)) {
            reporter.ShowError(_("No password can be made with the settings"));
        }
        return kExitFailed;
    }
    // The figure with a point, whatever the locale, for the scripts that read it.
    out.Write(GetEntropyText(entropy.bits, EntropyNumber::kPoint) + "\n");
    return out.Finish(kExitOk);
}

int Generate(const Request& request, const PasswordConfig& config, Output& out, std::FILE* err) {
    const GenerationSettings settings = config.GetGenerationSettings();
    PasswordGenerator generator(settings, Dictionary::Get());
    generator.Seed();
    StreamReporter reporter(err);
    if (!generator.CheckSetting(reporter)) {
        return kExitFailed;
    }

    wxArrayString batch;
    if (request.count == 0 && !config.PluralCreate) {
        // One password, as the single mode makes it.
        const wxString password = generator.MakePassword();
        if (password.empty()) {
            reporter.ShowError(_("Password generation error!\nPlease reconsider the setting"));
            return kExitFailed;
        }
        batch.Add(password);
    } else {
        const long count = request.count != 0 ? request.count : config.PluralCreateCount;
        if (!generator.MakePasswords(batch, static_cast<std::uint32_t>(count))) {
            reporter.ShowError(_("Give up!.\nPlease reconsider the setting"));
            return kExitFailed;
        }
    }
    for (const wxString& password : batch) {
        if (!out.Write(password + '\n')) {
            break;
        }
    }
    return out.Finish(kExitOk);
}

// Judges standard input line by line as it comes, so that neither the input nor the report is
// held whole.
int Check(const Request& request, const PasswordConfig& config, std::FILE* in, Output& out,
          std::FILE* err) {
    const GenerationSettings settings = config.GetGenerationSettings();
    PasswordGenerator generator(settings, Dictionary::Get());
    generator.Seed();
    const int level =
        request.level != 0 ? static_cast<int>(request.level) : config.StrengthCheckLevel;
    SimplePasswordTester tester(generator, level);

    InputLines input(in);
    std::string bytes;
    for (;;) {
        switch (input.Next(bytes)) {
            case InputLines::Result::Line: {
                wxString line = orlDecodeUtf8(bytes);
                line.Trim(true).Trim(false);
                if (!line.empty() && !out.Write(tester.Judge(line))) {
                    return out.Finish(kExitOk);
                }
                continue;
            }
            case InputLines::Result::TooLong:
                out.Finish(kExitOk);
                PrintUtf8(err, wxString::Format(_("tessarin: line %llu of standard input is longer "
                                                  "than 1 MiB; the check stops there"),
                                                input.GetLineNumber()) +
                                   "\n");
                return kExitUsage;
            case InputLines::Result::Failed:
                out.Finish(kExitOk);
                PrintUtf8(err, wxString::Format(_("tessarin: standard input could not be read: %s"),
                                                wxString(std::strerror(input.GetError()))) +
                                   "\n");
                return kExitInputOutput;
            case InputLines::Result::End:
                break;
        }
        break;
    }
    if (tester.GetTotal() == 0) {
        PrintUtf8(err, _("Please input the tested character string") + "\n");
        return kExitUsage;
    }
    out.Write(tester.GetSummary() + "\n");
    return out.Finish(tester.GetWeak() > 0 ? kExitFailed : kExitOk);
}

}  // namespace

int RunTerminalMode(int argc, char** argv, std::FILE* in, std::FILE* out, std::FILE* err) {
    const ConsoleSession session(argc, argv);
    if (!session.IsOk()) {
        PrintUtf8(err, "the toolkit could not start\n");
        return kExitFailed;
    }

    Request request;
    int status = kExitOk;
    Output output(out, err);
    if (!ParseRequest(argc, argv, output, err, request, status)) {
        return output.Finish(status);
    }
    PasswordConfig config;
    if (!LoadSettings(session.ProgramPath(), request.initialFile, err, config)) {
        return kExitFailed;
    }
    if (request.entropy) {
        return PrintEntropy(config, output, err);
    }
    return request.generate ? Generate(request, config, output, err)
                            : Check(request, config, in, output, err);
}
