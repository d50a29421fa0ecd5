#include "editors/setup/frame/setup_page_host.h"

#include <cstddef>

#include "editing/core/instrument/instrument_sends.h"
#include "editing/core/instrument_link.h"
#include "editing/core/section_requests.h"
#include "editing/setup/zone/zone_channel.h"
#include "model/core/change_hub.h"
#include "model/objects/edit_state.h"

namespace SetupEditor {

namespace {

using New_SetupModule::kCommonPage;

using Shown = SetupDisplay::SetupPage;

// The display's name of each page row, in the order of kPages.
constexpr Shown kShownAs[] = {Shown::Common,      Shown::Controls,   Shown::Sliders, Shown::Knobs,   Shown::PrgSwitches,
                              Shown::SwitchesSW, Shown::Arp,        Shown::Riff,    Shown::DrumPads};
static_assert(std::size(kShownAs) == std::size(kPages));

std::optional<int> indexOf(int page) {
    for (int i = 0; i < kPageCount; ++i) {
        if (kPages[i].number == page) return i;
    }
    return std::nullopt;
}

std::optional<int> indexOf(Shown page) {
    for (int i = 0; i < kPageCount; ++i) {
        if (kShownAs[i] == page) return i;
    }
    return std::nullopt;
}

void openWindow(const char* name) {
    if (auto* commands = changeHub().view<EditorCommands>()) commands->ShowWindow(name);
}

}  // namespace

const PageSpec* pageSpec(int page) {
    const std::optional<int> i = indexOf(page);
    return i ? &kPages[*i] : nullptr;
}

const char* windowOfPage(int page) {
    for (const WindowPage& w : kWindowPages) {
        if (w.number == page) return w.window;
    }
    return nullptr;
}

void PageHost::DisplayCon(int page) {
    hideAllBut(page);
    if (const std::optional<int> i = indexOf(page)) {
        if (!slots_[static_cast<std::size_t>(*i)].on) show(*i);
        return;
    }
    if (const char* window = windowOfPage(page)) openWindow(window);
}

void PageHost::hideAllBut(int page) {
    for (int i = 0; i < kPageCount; ++i) {
        Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.on || kPages[i].number == page) continue;
        s.page->HideMe();
        s.on = false;
    }
}

void PageHost::show(int index) {
    const PageSpec& spec = kPages[index];
    Slot& s = slots_[static_cast<std::size_t>(index)];
    if (s.page == nullptr) s.page = targets_.MakePage(spec);
    if (s.page == nullptr) return;
    const int zone = editState().CUR_Zone;
    s.page->ZIndex = zone;
    update(spec, *s.page);
    s.page->RestoreMe();
    s.on = true;
    // The common page's tempo display follows the master MIDI section, asked for each time it shows
    // (off line none would come).
    if (spec.number == kCommonPage && InstrumentLink::OnLine()) {
        (void)SectionRequests::AskMasterMidi();  // the frame is not sent again
    }
}

void PageHost::update(const PageSpec& spec, EmbeddedPage& page) {
    switch (spec.update) {
        case PageUpdate::Plain:
        case PageUpdate::ArpRowZero: return page.Update(0);
        case PageUpdate::RiffCurrentZone: return page.Update(editState().CUR_Zone);
    }
}

void PageHost::Select_Zone(int zone) {
    for (int i = 0; i < kPageCount; ++i) {
        const Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.on) continue;
        s.page->ZIndex = zone;
        update(kPages[i], *s.page);
    }
}

void PageHost::HidePage(int page) {
    const std::optional<int> i = indexOf(page);
    if (!i) return;
    Slot& s = slots_[static_cast<std::size_t>(*i)];
    if (!s.on) return;
    s.page->HideMe();
    s.on = false;
}

EmbeddedPage* PageHost::slot(int page) const {
    const std::optional<int> i = indexOf(page);
    return i ? slots_[static_cast<std::size_t>(*i)].page : nullptr;
}

bool PageHost::shown(int page) const {
    const std::optional<int> i = indexOf(page);
    return i && slots_[static_cast<std::size_t>(*i)].on;
}

std::optional<int> PageHost::shownPage() const {
    for (int i = 0; i < kPageCount; ++i) {
        if (slots_[static_cast<std::size_t>(i)].on) return kPages[i].number;
    }
    return std::nullopt;
}

bool PageHost::showing(Shown page) const {
    if (page == Shown::Zone) return true;
    const std::optional<int> i = indexOf(page);
    return i && slots_[static_cast<std::size_t>(*i)].on;
}

void PageHost::Refresh(const SetupDisplay::PageUpdate& request) {
    if (request.page == Shown::Zone) {
        if (EmbeddedPage* zonePage = targets_.ZonePanel()) {
            zonePage->ZIndex = request.zone;
            zonePage->Update(request.zone);
        }
        return;
    }
    const std::optional<int> i = indexOf(request.page);
    if (!i) return;
    const Slot& s = slots_[static_cast<std::size_t>(*i)];
    if (!s.on) return;
    s.page->ZIndex = request.zone;
    update(kPages[*i], *s.page);
}

}  // namespace SetupEditor
