// SORC, "sys-ex-com-o-rama": the SysEx command builder. The model, device and domain fields and six
// data fields, each a combo box of 128 rows whose selected row is its byte, and seven "Send Request"
// buttons: member k, on the row of the last byte it sends, sends F0 07 model device domain, data
// bytes 1 to k and F7. The rows come from sysex_request_builder_rows.h, the messages and their
// checks from sysex_command_builder.h; this file lays the controls out and reads their rows.
//
// A field's text may be typed over; only its selected row counts, and typing keeps the earlier row.

#include "devtools/developer_window_makers.h"

#include <QComboBox>
#include <QPushButton>

#include <array>

#include "codec/codec_state.h"
#include "devtools/sysex/sysex_builder_window_parts.h"
#include "devtools/sysex/sysex_command_builder.h"
#include "devtools/sysex/sysex_request_builder_rows.h"

namespace Devtools {

namespace {

using SysexBuilderParts::selectedRow;

constexpr int kBuilderWidth = 485;
constexpr int kBuilderHeight = 355;
constexpr SysexBuilderParts::FieldColumn kBuilderColumn{
    .labelLeft = 8, .labelWidth = 80, .fieldLeft = 92, .narrow = 90, .top = 12, .rowStep = 37, .rowHeight = 24};
constexpr int kBuilderButtonWidth = 120;
constexpr int kBuilderButtonLeft = kBuilderWidth - 8 - kBuilderButtonWidth;
constexpr int kDomainRow = 2;

// The "ComboD" members are told apart by their index.
constexpr SysexBuilderParts::FieldRow kCommandFieldRows[] = {
    {"ComboBox1", "StaticText2", "ZR5 ID"}, {"ComboBox2", "StaticText1", "Device ID"},
    {"DomBox", "StaticText8", "Domain"},    {"ComboD", "StaticText3", "Data 1"},
    {"ComboD", "StaticText4", "Data 2"},    {"ComboD", "StaticText13", "Data 3"},
    {"ComboD", "StaticText14", "Data 4"},   {"ComboD", "StaticText15", "Data 5"},
    {"ComboD", "StaticText16", "Data 6"},
};

class SORC : public QWidget {
public:
    SORC() : QWidget(nullptr, SysexBuilderParts::kWindowFlags) {
        setWindowTitle("sys-ex-com-o-rama");
        resize(kBuilderWidth, kBuilderHeight);
        setAttribute(Qt::WA_DeleteOnClose);
        placeFields();
        placeButtons();
        placeHiddenLabels();
        Event_Open();
    }

private:
    // Each field with its rows (the open events): the byte list in the model, device and data
    // fields, the domain list in the domain field; each data field shows row 0.
    void placeFields() {
        int row = 0;
        std::size_t data = 0;
        for (const SysexBuilderParts::FieldRow& place : kCommandFieldRows) {
            const bool domain = row == kDomainRow;
            QComboBox* box = SysexBuilderParts::addField(*this, kBuilderColumn, row, place, domain);
            SysexBuilderParts::fill(*box, domain ? SysexBuilderRows::DomainList() : SysexBuilderRows::ByteList());
            if (row > kDomainRow) {
                box->setProperty("index", static_cast<int>(data));
                box->setCurrentIndex(0);
                comboD_[data++] = box;
            }
            ++row;
        }
    }

    void placeButtons() {
        for (int k = 0; k <= SysexCommandBuilder::kDataFields; ++k) {
            auto* button = new QPushButton("Send Request", this);
            button->setObjectName("PushB");
            button->setProperty("index", k);
            button->setGeometry(kBuilderButtonLeft, kBuilderColumn.rowTop(kDomainRow + k), kBuilderButtonWidth,
                                kBuilderColumn.rowHeight + 2);
            connect(button, &QPushButton::clicked, this, [this, k] { PushB_Action(k); });
        }
    }

    void placeHiddenLabels() {
        SysexBuilderParts::addHiddenLabels(*this, QRect(kBuilderColumn.labelLeft, kBuilderHeight - 20, 100, 16), 104);
    }

    QComboBox* field(const char* name) const { return findChild<QComboBox*>(name); }

    void Event_Open() {
        field("ComboBox1")->setCurrentIndex(codecState().Model_ID);
        field("ComboBox2")->setCurrentIndex(codecState().Device_ID);
        field("DomBox")->setCurrentIndex(2);
    }

    void PushB_Action(int k) {
        SysexCommandBuilder::Selections fields;
        fields.model = selectedRow(field("ComboBox1"));
        fields.device = selectedRow(field("ComboBox2"));
        fields.domain = selectedRow(field("DomBox"));
        for (std::size_t n = 0; n < comboD_.size(); ++n) fields.data[n] = selectedRow(comboD_[n]);
        (void)SysexCommandBuilder::SendCommand(fields, k);  // a refusal is shown by the send itself
    }

    std::array<QComboBox*, SysexCommandBuilder::kDataFields> comboD_{};
};

}  // namespace

QWidget* makeSORC() { return new SORC(); }

}  // namespace Devtools
