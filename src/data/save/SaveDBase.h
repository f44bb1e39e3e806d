// The base of the saved records that have an identity. They are shared by pointer, so copying one is always an
// explicit operation of its own class.
#pragma once

#include <boost/describe.hpp>
#include <string>

class SaveDBase {
public:
    SaveDBase() = default;
    SaveDBase(const SaveDBase&) = delete;
    SaveDBase& operator=(const SaveDBase&) = delete;

    // 32 lower-case hexadecimal digits.
    static std::string CreateSID();
    // The same object, or two with one SID that is not empty.
    static bool IsSameSID(const SaveDBase* save1, const SaveDBase* save2);

    void EnsureSID();

    std::string SID;

protected:
    ~SaveDBase() = default;
};
BOOST_DESCRIBE_STRUCT(SaveDBase, (), (SID))
