#pragma once
// The program common page's re-request of the common section (PrgCOMM.Dreq), attached to the change
// hub while that page is open: armed after an edit the instrument answers by changing other common
// values.
class CommonReRequest {
public:
    virtual ~CommonReRequest() = default;
    virtual void ArmReRequest() = 0;
};
