// Spoken output through Qt TextToSpeech, when the build has it; the installed speech.
//
// The engine is made on first use, once an application exists, as a child of the application so
// that it goes away with it. Every call checks that it is still there.

#include "platform/notices/qt_speech.h"

#include "platform/notices/notices.h"

#include <QCoreApplication>

#ifdef ZR5_HAVE_SPEECH
#include <QPointer>
#include <QTextToSpeech>
#endif

namespace platform {

namespace {

#ifdef ZR5_HAVE_SPEECH

const char* const noApplication = "Speech is silent because the application is not running.";

class QtSpeech final : public Speech {
public:
    explicit QtSpeech(std::string engine) : engineName_(std::move(engine)) {}
    ~QtSpeech() override { delete engine_.data(); }
    QtSpeech(const QtSpeech&) = delete;
    QtSpeech& operator=(const QtSpeech&) = delete;

    void speak(const std::string& text) override {
        QTextToSpeech* engine = usableEngine();
        if (!engine) {
            tellSilence();
            return;
        }
        engine->stop(QTextToSpeech::BoundaryHint::Immediate);
        engine->say(QString::fromStdString(text));
    }

    void stop() override {
        QTextToSpeech* engine = usableEngine();
        if (engine) engine->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    bool available() const override { return status().empty(); }

    std::string status() const override {
        if (!QCoreApplication::instance()) return noApplication;
        const QTextToSpeech* engine = this->engine();
        if (engine->state() != QTextToSpeech::Error) return {};
        if (engine->errorReason() == QTextToSpeech::ErrorReason::Initialization) {
            return QTextToSpeech::availableEngines().isEmpty()
                       ? "Speech is silent because no text-to-speech engine is installed."
                       : "Speech is silent because the text-to-speech engine could not be started.";
        }
        std::string reason = engine->errorString().toStdString();
        while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
        if (reason.empty()) reason = "an unknown error";
        if (engine->errorReason() == QTextToSpeech::ErrorReason::Playback)
            return "Speech has no audio output (" + reason + ").";
        return "Speech is silent because the text-to-speech engine failed: " + reason + ".";
    }

private:
    // The engine, made on first use; null only while no application exists.
    QTextToSpeech* engine() const {
        if (!engine_ && QCoreApplication::instance()) {
            engine_ = new QTextToSpeech(QString::fromStdString(engineName_),
                                        QCoreApplication::instance());
            // An engine without a sound device fails only once it speaks, after say() returned.
            QObject::connect(engine_.data(), &QTextToSpeech::errorOccurred, engine_.data(),
                             [this] { tellSilence(); });
        }
        return engine_.data();
    }

    // An engine that could not start is never used; after any other failure (such as no audio
    // output) the next text is tried again, and status() tells of the failure until it succeeds.
    QTextToSpeech* usableEngine() {
        QTextToSpeech* found = engine();
        if (!found) return nullptr;
        const bool broken = found->state() == QTextToSpeech::Error &&
                            found->errorReason() == QTextToSpeech::ErrorReason::Initialization;
        return broken ? nullptr : found;
    }

    // Tells the user once per run why nothing is heard: each utterance would fail the same way.
    void tellSilence() const {
        if (toldSilence_) return;
        const std::string why = status();
        if (why.empty()) return;
        toldSilence_ = true;
        notices().add(why);
    }

    std::string engineName_;
    mutable QPointer<QTextToSpeech> engine_;
    mutable bool toldSilence_ = false;
};

#else

class QtSpeech final : public Speech {
public:
    explicit QtSpeech(const std::string&) {}
    void speak(const std::string&) override {
        if (told_) return;
        told_ = true;
        notices().add(status());
    }
    void stop() override {}
    bool available() const override { return false; }
    std::string status() const override {
        return "Speech is silent because this program was built without text-to-speech.";
    }

private:
    bool told_ = false;
};

#endif

Speech* installedSpeech = nullptr;

}  // namespace

std::unique_ptr<Speech> makeQtSpeech(const std::string& engine) {
    return std::make_unique<QtSpeech>(engine);
}

Speech& speech() {
    static QtSpeech qtSpeech{std::string()};
    return installedSpeech ? *installedSpeech : qtSpeech;
}

void setSpeech(Speech* speech) {
    installedSpeech = speech;
}

}  // namespace platform
