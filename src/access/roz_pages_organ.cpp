// The organ-mode pages of the spoken interface: the organ-mode program page of 18 sections, each
// section's parameter page with its heading, and each section's label map.

#include "access/labels/spoken_page_lookup.h"
#include "access/roz_class.h"

namespace O = spoken_organ_pages;

namespace {

// Copies the labels alone, in table order. The parameter numbers stay in the section table, and
// numberIn finds them again from a label.
RozPage labelsOf(const O::Section& section) {
    RozPage rows;
    for (const O::Row& row : section.rows) rows.emplace_back(row.label);
    return rows;
}

// The heading parameter is the caller's xCOMMAND, passed by reference, so opening a section
// replaces the stored heading. The id is fixed by each caller, so there is no unknown choice to
// handle, unlike in EDIT_LAYER.
RozPage openSection(std::string& heading, O::SectionId id) {
    heading = O::section(id).heading;
    return labelsOf(O::section(id));
}

// The id goes into the search along with the label, so the caller has to name the section the
// label belongs to. A missing row comes back as a null pointer and is turned into an empty
// optional before the number is read.
std::optional<int> numberIn(O::SectionId id, const std::string& label) {
    const O::Row* row = O::findRow(id, label);
    if (!row) return std::nullopt;
    return row->number;
}

}  // namespace

// This is a menu of sections rather than a parameter page, so xCOMMAND is left alone. The rows
// follow the order of kSections.
RozPage RozClass::PRG_PROGRAMQH7() {
    RozPage rows;
    for (const O::Section& section : O::kSections) rows.emplace_back(section.label);
    return rows;
}

// This method and those after it differ only in the section id. Taking no label, they fit the
// toPar handler of the navigator. The CHG_ method with the same ending must use the same id, or
// labels shown on the page would be looked up in another section.
RozPage RozClass::EDIT_QH7_TONEWHEEL() { return openSection(xCOMMAND, O::SectionId::ToneWheel); }
RozPage RozClass::EDIT_QH7_OUTPUT() { return openSection(xCOMMAND, O::SectionId::Output); }
RozPage RozClass::EDIT_QH7_DRAWBARS() { return openSection(xCOMMAND, O::SectionId::Drawbars); }
RozPage RozClass::EDIT_QH7_EQ() { return openSection(xCOMMAND, O::SectionId::Eq); }
RozPage RozClass::EDIT_QH7_PROGRAMFX() { return openSection(xCOMMAND, O::SectionId::ProgramFx); }
RozPage RozClass::EDIT_QH7_PERCUSSION() { return openSection(xCOMMAND, O::SectionId::Percussion); }
RozPage RozClass::EDIT_QH7_KEYCLICK() { return openSection(xCOMMAND, O::SectionId::KeyClick); }
RozPage RozClass::EDIT_QH7_AMP() { return openSection(xCOMMAND, O::SectionId::Amp); }
RozPage RozClass::EDIT_QH7_PITCH() { return openSection(xCOMMAND, O::SectionId::Pitch); }
RozPage RozClass::EDIT_QH7_MISC() { return openSection(xCOMMAND, O::SectionId::Misc); }
// The two ASR sections have separate ids, so each brings its own heading and rows.
RozPage RozClass::EDIT_QH7_ASR1() { return openSection(xCOMMAND, O::SectionId::Asr1); }
RozPage RozClass::EDIT_QH7_ASR2() { return openSection(xCOMMAND, O::SectionId::Asr2); }
RozPage RozClass::EDIT_QH7_LFO1() { return openSection(xCOMMAND, O::SectionId::Lfo1); }
RozPage RozClass::EDIT_QH7_LFO2() { return openSection(xCOMMAND, O::SectionId::Lfo2); }
RozPage RozClass::EDIT_QH7_FUNCTION1() { return openSection(xCOMMAND, O::SectionId::Function1); }
RozPage RozClass::EDIT_QH7_FUNCTION2() { return openSection(xCOMMAND, O::SectionId::Function2); }
RozPage RozClass::EDIT_QH7_FUNCTION3() { return openSection(xCOMMAND, O::SectionId::Function3); }
RozPage RozClass::EDIT_QH7_FUNCTION4() { return openSection(xCOMMAND, O::SectionId::Function4); }

// Turns a label of the tone wheel page back into its parameter number. Being const, it leaves the
// heading as it is and can be called without opening the page.
std::optional<int> RozClass::CHG_QH7_TONEWHEEL(const std::string& label) const {
    return numberIn(O::SectionId::ToneWheel, label);
}
std::optional<int> RozClass::CHG_QH7_OUTPUT(const std::string& label) const {
    return numberIn(O::SectionId::Output, label);
}
std::optional<int> RozClass::CHG_QH7_DRAWBARS(const std::string& label) const {
    return numberIn(O::SectionId::Drawbars, label);
}
std::optional<int> RozClass::CHG_QH7_EQ(const std::string& label) const {
    return numberIn(O::SectionId::Eq, label);
}
std::optional<int> RozClass::CHG_QH7_PROGRAMFX(const std::string& label) const {
    return numberIn(O::SectionId::ProgramFx, label);
}
std::optional<int> RozClass::CHG_QH7_PERCUSSION(const std::string& label) const {
    return numberIn(O::SectionId::Percussion, label);
}
std::optional<int> RozClass::CHG_QH7_KEYCLICK(const std::string& label) const {
    return numberIn(O::SectionId::KeyClick, label);
}
std::optional<int> RozClass::CHG_QH7_AMP(const std::string& label) const {
    return numberIn(O::SectionId::Amp, label);
}
std::optional<int> RozClass::CHG_QH7_PITCH(const std::string& label) const {
    return numberIn(O::SectionId::Pitch, label);
}
std::optional<int> RozClass::CHG_QH7_MISC(const std::string& label) const {
    return numberIn(O::SectionId::Misc, label);
}
// Should a label occur in both ASR sections, it is the choice between this method and the next
// that decides which number is meant.
std::optional<int> RozClass::CHG_QH7_ASR1(const std::string& label) const {
    return numberIn(O::SectionId::Asr1, label);
}
std::optional<int> RozClass::CHG_QH7_ASR2(const std::string& label) const {
    return numberIn(O::SectionId::Asr2, label);
}
std::optional<int> RozClass::CHG_QH7_LFO1(const std::string& label) const {
    return numberIn(O::SectionId::Lfo1, label);
}
std::optional<int> RozClass::CHG_QH7_LFO2(const std::string& label) const {
    return numberIn(O::SectionId::Lfo2, label);
}
// As with the ASR pair, the function number is carried by the method called, not by the label
// passed in.
std::optional<int> RozClass::CHG_QH7_FUNCTION1(const std::string& label) const {
    return numberIn(O::SectionId::Function1, label);
}
std::optional<int> RozClass::CHG_QH7_FUNCTION2(const std::string& label) const {
    return numberIn(O::SectionId::Function2, label);
}
std::optional<int> RozClass::CHG_QH7_FUNCTION3(const std::string& label) const {
    return numberIn(O::SectionId::Function3, label);
}
// A further section would need an id in SectionId and a pair of methods, one to open it and one to
// map its labels.
std::optional<int> RozClass::CHG_QH7_FUNCTION4(const std::string& label) const {
    return numberIn(O::SectionId::Function4, label);
}
