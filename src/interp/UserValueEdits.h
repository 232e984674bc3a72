#pragma once

#include <cstdint>

// Where a value the user types into the analysis window goes. The windows only read the
// variables; every change they make passes here, so the run side sees each one.
class UserValueEdits {
public:
    // Element [x,y,z] of variable index, which the caller has checked exists.
    virtual void SetValueByUser(int32_t index, int32_t x, int32_t y, int32_t z, int32_t value) = 0;

protected:
    ~UserValueEdits() = default;
};
