// SOR, "sys-ex-o-rama": the SysEx request builder. Nine fields, each a combo box of 128 rows whose
// selected row is its byte, and "Send Request", which sends the twelve-byte request they make. The
// rows come from sysex_request_builder_rows.h, the message and its checks from
// sysex_request_builder.h; this file lays the controls out and reads their selected rows.
//
// A field's text may be typed over; only its selected row counts, and typing keeps the earlier row
// (a typed text that matches a row and is confirmed with Return selects that row).

#include "devtools/developer_window_makers.h"

#include <QComboBox>
#include <QPushButton>

#include "codec/codec_state.h"
#include "devtools/sysex/sysex_builder_window_parts.h"
#include "devtools/sysex/sysex_request_builder.h"
#include "devtools/sysex/sysex_request_builder_rows.h"

namespace Devtools {

namespace {

using SysexBuilderParts::fill;
using SysexBuilderParts::selectedRow;
using SysexBuilderParts::texts;

constexpr int kRequestWidth = 315;
constexpr int kRequestHeight = 420;
constexpr SysexBuilderParts::FieldColumn kRequestColumn{
    .labelLeft = 8, .labelWidth = 92, .fieldLeft = 104, .narrow = 80, .top = 14, .rowStep = 36, .rowHeight = 24};

// A field row and whether its field is wide.
struct RequestFieldRow {
    SysexBuilderParts::FieldRow row;
    bool wide;
};

constexpr RequestFieldRow kRequestFieldRows[] = {
    {{"ComboBox1", "StaticText2", "ZR5 ID"}, false},   {{"ComboBox2", "StaticText1", "Device ID"}, false},
    {{"DomBox", "StaticText8", "Domain"}, true},       {{"ComboBox3", "StaticText3", "Bank No"}, false},
    {{"ComboBox4", "StaticText4", "Program No"}, false}, {{"ModeBox", "StaticText5", "Mode"}, true},
    {{"SegBox", "StaticText6", "Segment"}, true},      {{"InstBox", "StaticText7", "Instance"}, true},
    {{"FunBox", "StaticText13", "Function"}, true},
};

class SOR : public QWidget {
public:
    SOR() : QWidget(nullptr, SysexBuilderParts::kWindowFlags) {
        setWindowTitle("sys-ex-o-rama");
        resize(kRequestWidth, kRequestHeight);
        setMinimumSize(64, 64);
        setAttribute(Qt::WA_DeleteOnClose);
        placeFields();
        placeButtonAndHiddenLabels();
        fillFields();
        Event_Open();
        connect(domBox_, &QComboBox::currentIndexChanged, this, [this] { DomBox_Change(); });
    }

private:
    void placeFields() {
        int n = 0;
        for (const auto& [row, wide] : kRequestFieldRows) SysexBuilderParts::addField(*this, kRequestColumn, n++, row, wide);
        domBox_ = field("DomBox");
        segBox_ = field("SegBox");
        instBox_ = field("InstBox");
        funBox_ = field("FunBox");
    }

    void placeButtonAndHiddenLabels() {
        const int below = kRequestColumn.rowTop(static_cast<int>(std::size(kRequestFieldRows)));
        auto* send = new QPushButton("Send Request", this);
        send->setObjectName("PushButton1");
        send->setGeometry(kRequestColumn.fieldLeft, below, kRequestColumn.narrow + 40, kRequestColumn.rowHeight + 4);
        connect(send, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
        SysexBuilderParts::addHiddenLabels(*this, QRect(kRequestColumn.labelLeft, below + 36, 70, 16), 74);
    }

    QComboBox* field(const char* name) const { return findChild<QComboBox*>(name); }

    // The fields' open events: the byte list, the domain list and the mode rows, no row selected;
    // the segment, instance and function fields start empty.
    void fillFields() {
        for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            fill(*field(name), SysexBuilderRows::ByteList());
        }
        fill(*domBox_, SysexBuilderRows::DomainList());
        fill(*field("ModeBox"), SysexBuilderRows::ModeRows());
    }

    void Event_Open() {
        funBox_->addItem(SysexBuilderRows::kFunctionRequest);
        field("ComboBox1")->setCurrentIndex(codecState().Model_ID);
        field("ComboBox2")->setCurrentIndex(codecState().Device_ID);
        field("ComboBox3")->setCurrentIndex(0);
        field("ComboBox4")->setCurrentIndex(0);
        domBox_->setCurrentIndex(2);
        DomBox_Change();
        funBox_->setCurrentIndex(0);
        field("ModeBox")->setCurrentIndex(0);
    }

    // The segment and instance fields take the rows of the chosen domain and show their first row;
    // the function field is completed to 128 rows once.
    void DomBox_Change() {
        const std::optional<int> domain = selectedRow(domBox_);
        if (!domain) return;
        const SysexBuilderRows::AddressRows rows = SysexBuilderRows::AddressRowsFor(*domain);
        instBox_->clear();
        segBox_->clear();
        instBox_->addItems(texts(rows.instance));
        segBox_->addItems(texts(rows.segment));
        funBox_->addItems(texts(SysexBuilderRows::ByteRowsFrom(funBox_->count())));
        segBox_->setCurrentIndex(0);
        instBox_->setCurrentIndex(0);
    }

    void PushButton1_Action() {
        SysexRequestBuilder::Selections fields;
        fields.model = selectedRow(field("ComboBox1"));
        fields.device = selectedRow(field("ComboBox2"));
        fields.domain = selectedRow(domBox_);
        fields.bank = selectedRow(field("ComboBox3"));
        fields.program = selectedRow(field("ComboBox4"));
        fields.mode = selectedRow(field("ModeBox"));
        fields.segment = selectedRow(segBox_);
        fields.instance = selectedRow(instBox_);
        fields.function = selectedRow(funBox_);
        (void)SysexRequestBuilder::SendRequest(fields);  // a refusal is shown by the send itself
    }

    QComboBox* domBox_ = nullptr;
    QComboBox* segBox_ = nullptr;
    QComboBox* instBox_ = nullptr;
    QComboBox* funBox_ = nullptr;
};

}  // namespace

QWidget* makeSOR() { return new SOR(); }

}  // namespace Devtools
