#pragma once
// Intrusive reference count shared by every engine object.

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one owner.
    void retain();
    // Drops one owner; the object is deleted when none is left.
    void release();
    // Hands one owner to the current autorelease pool, which releases it when drained.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

}  // namespace eng
