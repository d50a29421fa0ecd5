#include "model/stored_effect_chain.h"

#include "files/tagged_records.h"
#include "model/object_name_field.h"

std::string ObjFXChainClass::Name() const { return ObjectNameField::read(DATA); }

bool ObjFXChainClass::U_Format_FXC(const platform::ByteBuffer& record) {
    constexpr std::size_t kLeastRecordText = 100;
    if (record.size() < kLeastRecordText) return true;
    const std::string text = record.toString();
    if (text.find("FX*-*Data>") == std::string::npos) return true;
    // Without its inner end tag the record is damaged: the chain keeps its bytes.
    const std::string bytes = ZR5_File_Module::GET_DATA_FROM_FILE("FX*-*Data>", "<FX*-*Data", text);
    if (bytes.empty()) return false;
    DATA = platform::ByteBuffer::fromString(bytes);
    return true;
}
