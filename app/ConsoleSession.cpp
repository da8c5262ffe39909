/*
 * Starts the toolkit with a plain console application object, then turns logging off, takes the
 * locale from the environment and loads the catalogs beside the program file; PrintUtf8 writes the
 * terminal modes' text.
 */
#include "app/ConsoleSession.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <clocale>
#include <string>

#include "app/ProgramFilePath.h"
#include "app/SettingsStart.h"
#include "app/Translations.h"
#include "framework/codes/orlUtf8Text.h"

ConsoleSession::ConsoleApplication::ConsoleApplication() {
    // Runs before the toolkit member is built, because it is declared first, so the initializer
    // takes this object as the application.
    wxApp::SetInstance(new wxAppConsole);
}

ConsoleSession::ConsoleSession(int argc, char** argv) : toolkit(argc, argv) {
    if (!toolkit.IsOk()) {
        // When the toolkit fails, nothing else is set up and the program path stays empty.
        return;
    }
    wxLog::EnableLogging(false);
    wxAppConsole::GetInstance()->SetAppName(kProgramName);
    std::setlocale(LC_ALL, "");
    programPath = ProgramFilePath(argc > 0 ? argv[0] : "");
    LoadProgramCatalogs(wxFileName(programPath).GetPath(), kProgramName);
}

ConsoleSession::~ConsoleSession() {
    if (toolkit.IsOk()) {
        wxTranslations::Set(nullptr);
    }
}

bool PrintUtf8(std::FILE* stream, const wxString& text) {
    const std::string bytes = orlEncodeUtf8(text);
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}
