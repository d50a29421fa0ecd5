#pragma once
// The one object a lower layer is handed behind an interface of its own, by start-up or by a test:
// the seam's install function sets it, the layer's code reads it, nullptr while none is installed.
// There is one slot per interface type.

template <class Interface>
class InstalledPointer {
public:
    static void install(Interface* object) { slot() = object; }
    static Interface* get() { return slot(); }

private:
    static Interface*& slot() {
        static Interface* object = nullptr;
        return object;
    }
};
