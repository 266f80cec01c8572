// SPDX-FileCopyrightText: 2026 The Addition 10 authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows' voice: the speech API (SAPI) with a German voice of the system,
// a desktop one (Hedda on a German Windows) or, where only those are
// installed, one of the newer voices of Windows' language settings (Katja).
#include "Speech.h"

#include "VoiceStart.h"

#include <QObject>
#include <QTimer>

#include <windows.h>

#include <sapi.h>
#include <sphelper.h>

#include <utility>

namespace {

// Where the newer voices (OneCore, installed with a language in Windows'
// settings) stand; the speech API speaks with them as with its own.
const wchar_t* const kVoiceCategories[] = {
    SPCAT_VOICES, L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices"};
// German as Germany, Austria and Switzerland speak it.
const wchar_t* const kGerman[] = {L"Language=407", L"Language=C07", L"Language=807"};
// A child's pace, on the speech API's scale from -10 to 10.
constexpr long kChildsRate = -2;

ISpObjectToken* firstVoice(const wchar_t* category, const wchar_t* language) {
    ISpObjectTokenCategory* voices = nullptr;
    if (FAILED(SpGetCategoryFromId(category, &voices))) {
        return nullptr;
    }
    IEnumSpObjectTokens* found = nullptr;
    const HRESULT listed = voices->EnumTokens(language, nullptr, &found);
    voices->Release();
    if (FAILED(listed) || found == nullptr) {
        return nullptr;
    }
    ISpObjectToken* token = nullptr;
    ULONG count = 0;
    if (found->Next(1, &token, &count) != S_OK || count != 1) {
        token = nullptr;
    }
    found->Release();
    return token;
}

class SapiVoice : public QObject {
public:
    SapiVoice(QObject& owner, std::function<void()> missing)
        : QObject(&owner),
          start_([this](const QString& text) { speak(text); }, std::move(missing)) {
        // After the window shows: the speech API's libraries load only now.
        QTimer::singleShot(0, this, [this] { start(); });
    }

    ~SapiVoice() override {
        if (voice_ != nullptr) {
            voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
            voice_->Release();
        }
        if (comStarted_) {
            CoUninitialize();
        }
    }

    void say(const QString& text) { start_.say(text); }

private:
    void speak(const QString& text) const {
        // Returns at once; a new text ends the one before.
        voice_->Speak(reinterpret_cast<LPCWSTR>(text.utf16()),
                      SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML, nullptr);
    }

    void start() {
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        ISpObjectToken* token = nullptr;
        for (const wchar_t* category : kVoiceCategories) {
            for (const wchar_t* language : kGerman) {
                if (token == nullptr) {
                    token = firstVoice(category, language);
                }
            }
        }
        if (token != nullptr) {
            if (SUCCEEDED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                           reinterpret_cast<void**>(&voice_))) &&
                FAILED(voice_->SetVoice(token))) {
                voice_->Release();
                voice_ = nullptr;
            }
            token->Release();
        }
        if (voice_ != nullptr) {
            voice_->SetRate(kChildsRate);
        }
        start_.answer(voice_ != nullptr);
    }

    VoiceStart start_;
    ISpVoice* voice_ = nullptr;
    bool comStarted_ = false;
};

} // namespace

Speech::Voice Speech::germanVoice(QObject& owner, std::function<void()> missing) {
    auto* voice = new SapiVoice(owner, std::move(missing));
    return [voice](const QString& text) { voice->say(text); };
}
