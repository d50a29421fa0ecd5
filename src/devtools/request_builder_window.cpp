// SOR, "sys-ex-o-rama": the SysEx request builder. Nine fields, each a combo box of 128 rows whose
// selected row is its byte, and "Send Request", which sends the twelve-byte request they make. The
// rows come from sysex_request_builder_rows.h, the message and its checks from
// sysex_request_builder.h; this file lays the controls out and reads their selected rows.
//
// A field's text may be typed over; only its selected row counts, and typing keeps the earlier row
// (a typed text that matches a row and is confirmed with Return selects that row).

#include "devtools/developer_window_makers.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "codec/codec_state.h"
#include "devtools/sysex_request_builder.h"
#include "devtools/sysex_request_builder_rows.h"

namespace Devtools {

namespace {

constexpr int kWidth = 315;
constexpr int kHeight = 420;
constexpr int kLabelLeft = 8;
constexpr int kLabelWidth = 92;
constexpr int kFieldLeft = 104;
constexpr int kNarrow = 80;
constexpr int kWide = kNarrow * 5 / 2;
constexpr int kTop = 14;
constexpr int kRowStep = 36;
constexpr int kRowHeight = 24;

// A field row: its combo box and label names, the label's text and whether the field is wide.
struct FieldRow {
    const char* field;
    const char* label;
    const char* text;
    bool wide;
};

constexpr FieldRow kFieldRows[] = {
    {"ComboBox1", "StaticText2", "ZR5 ID", false},   {"ComboBox2", "StaticText1", "Device ID", false},
    {"DomBox", "StaticText8", "Domain", true},       {"ComboBox3", "StaticText3", "Bank No", false},
    {"ComboBox4", "StaticText4", "Program No", false}, {"ModeBox", "StaticText5", "Mode", true},
    {"SegBox", "StaticText6", "Segment", true},      {"InstBox", "StaticText7", "Instance", true},
    {"FunBox", "StaticText13", "Function", true},
};

// The hidden labels the window carries; nothing shows or changes them.
constexpr const char* kHiddenLabels[][2] = {
    {"StaticText9", "Message Sent:"},
    {"StaticText10", "-"},
    {"StaticText11", "Message Received:"},
    {"StaticText12", "-"},
};

QStringList texts(const std::vector<std::string>& rows) {
    QStringList list;
    for (const std::string& row : rows) list.push_back(QString::fromStdString(row));
    return list;
}

// Fills a field with rows and selects none.
void fill(QComboBox& box, const std::vector<std::string>& rows) {
    box.addItems(texts(rows));
    box.setCurrentIndex(-1);
}

std::optional<int> selectedRow(const QComboBox* box) {
    const int row = box->currentIndex();
    return row < 0 ? std::nullopt : std::optional<int>(row);
}

class SOR : public QWidget {
public:
    SOR() : QWidget(nullptr, kWindowFlags) {
        setWindowTitle("sys-ex-o-rama");
        resize(kWidth, kHeight);
        setMinimumSize(64, 64);
        setAttribute(Qt::WA_DeleteOnClose);
        placeFields();
        placeButtonAndHiddenLabels();
        fillFields();
        Event_Open();
        connect(domBox_, &QComboBox::currentIndexChanged, this, [this] { DomBox_Change(); });
    }

private:
    static constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;

    void placeFields() {
        QFont bold = font();
        bold.setBold(true);
        int top = kTop;
        for (const FieldRow& row : kFieldRows) {
            auto* label = new QLabel(row.text, this);
            label->setObjectName(row.label);
            label->setFont(bold);
            label->setGeometry(kLabelLeft, top, kLabelWidth, kRowHeight);
            auto* box = new QComboBox(this);
            box->setObjectName(row.field);
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setGeometry(kFieldLeft, top, row.wide ? kWide : kNarrow, kRowHeight);
            top += kRowStep;
        }
        domBox_ = field("DomBox");
        segBox_ = field("SegBox");
        instBox_ = field("InstBox");
        funBox_ = field("FunBox");
    }

    void placeButtonAndHiddenLabels() {
        const int below = kTop + kRowStep * static_cast<int>(std::size(kFieldRows));
        auto* send = new QPushButton("Send Request", this);
        send->setObjectName("PushButton1");
        send->setGeometry(kFieldLeft, below, kNarrow + 40, kRowHeight + 4);
        connect(send, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
        int left = kLabelLeft;
        for (const auto& [name, text] : kHiddenLabels) {
            auto* label = new QLabel(text, this);
            label->setObjectName(name);
            label->setGeometry(left, below + 36, 70, 16);
            label->hide();
            left += 74;
        }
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
