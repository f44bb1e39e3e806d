/*
 * Creates and compares random identifiers; an SID is drawn only while empty, so it stays stable,
 * and two distinct records with empty SIDs never match.
 */
#include "data/save/SaveDBase.h"

#include "frame/helpers/Mathc.h"

std::string SaveDBase::CreateSID() {
    std::string sid;
    for (int part = 0; part < 8; ++part) sid += fmt::format("{:04x}", Mathc::Random(0, 0x10000));
    return sid;
}

bool SaveDBase::IsSameSID(const SaveDBase* save1, const SaveDBase* save2) {
    if (!save1 || !save2) return false;
    return save1 == save2 || (!save1->SID.empty() && save1->SID == save2->SID);
}

void SaveDBase::EnsureSID() {
    if (SID.empty()) SID = CreateSID();
}
