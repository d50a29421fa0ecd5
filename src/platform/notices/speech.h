#pragma once
// Spoken output. The Qt implementation uses the platform's text-to-speech engine and stays silent,
// with a status saying why, when there is none. Tests install RecordingSpeech.

#include <string>
#include <vector>

namespace platform {

class Speech {
public:
    virtual ~Speech() = default;
    virtual void speak(const std::string& text) = 0;  // interrupts what is being spoken
    virtual void stop() = 0;
    virtual bool available() const = 0;
    virtual std::string status() const = 0;  // "" when available, else why speech is silent
};

Speech& speech();
void setSpeech(Speech* speech);  // nullptr restores the default (Qt) speech

class RecordingSpeech : public Speech {
public:
    void speak(const std::string& text) override { spoken.push_back(text); }
    void stop() override { ++stops; }
    bool available() const override { return true; }
    std::string status() const override { return {}; }

    std::vector<std::string> spoken;
    int stops = 0;
};

}  // namespace platform
