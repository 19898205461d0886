/*
 * Reads and writes the value that a ValueRef points at, using the type its constructor recorded.
 * Field types are reached by reinterpreting the stored address. Core settings go through the
 * CoreSetting getter and setter together with the stored device number.
 */
#include "frontend/editor/value_ref.h"

#include "frontend/editor/field_numbers.h"

namespace {

// This is only valid when T matches the Type that the constructor recorded for the address.
template <class T>
T& At(void* address)
{
    return *static_cast<T*>(address);
}

}  // namespace

int64_t ValueRef::Integer() const
{
    switch (type_) {
        case Type::U8:
            return At<uint8_t>(address_);
        case Type::U16:
            return At<uint16_t>(address_);
        case Type::U32:
            return At<uint32_t>(address_);
        case Type::I32:
            return At<int32_t>(address_);
        case Type::F32:
            // The float goes through ShownInteger so that the integer matches what the panel
            // displays.
            return ShownInteger(At<float>(address_));
        case Type::Core:
            // For a core setting, address_ holds the TechClass, and the getter also takes the
            // device number.
            return setting_->get(At<const TechClass>(address_), device_);
        default:
            return 0;
    }
}

float ValueRef::Float() const
{
    // Only F32 keeps its fraction. Every other type, including text and none, goes through
    // Integer().
    return type_ == Type::F32 ? At<float>(address_) : static_cast<float>(Integer());
}

void ValueRef::SetInteger(uint32_t value) const
{
    switch (type_) {
        case Type::U8:
            // Narrowing keeps only the low bits: storing 300 into a U8 gives 44.
            At<uint8_t>(address_) = static_cast<uint8_t>(value);
            break;
        case Type::U16:
            At<uint16_t>(address_) = static_cast<uint16_t>(value);
            break;
        case Type::U32:
            At<uint32_t>(address_) = value;
            break;
        case Type::I32:
            // Values above INT32_MAX wrap around, so 0xFFFFFFFF is stored as -1.
            At<int32_t>(address_) = static_cast<int32_t>(value);
            break;
        case Type::F32:
            At<float>(address_) = static_cast<float>(value);
            break;
        case Type::Core:
            setting_->set(At<TechClass>(address_), device_, value);
            break;
        default:
            break;
    }
}

void ValueRef::SetFloat(float value) const
{
    // Any type other than F32 ignores the float.
    if (type_ == Type::F32) At<float>(address_) = value;
}
