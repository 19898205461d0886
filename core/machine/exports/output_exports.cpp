// What the front end reads back every frame.
#include "library.h"

// Forwards to the machine ahead of the lamp reads below; those getters pass any lamp number on
// unchecked.
VANTREL_EXPORT void SYSTEM6UpdateLamps()
{
    if (machine) machine->UpdateLamps();
}

VANTREL_EXPORT uint8_t SYSTEM6GetLampOn(uint16_t lamp)
{
    return machine ? machine->GetLampOn(lamp) : 0;
}
VANTREL_EXPORT uint8_t SYSTEM6GetLampBright(uint16_t lamp)
{
    return machine ? machine->GetLampBright(lamp) : 0;
}

VANTREL_EXPORT void SYSTEM6UpdateSegs()
{
    if (machine) machine->UpdateSegs();
}

VANTREL_EXPORT uint8_t SYSTEM6GetSegOn(uint16_t segment)
{
    return machine ? machine->GetSegOn(segment) : 0;
}
VANTREL_EXPORT uint8_t SYSTEM6GetSegBright(uint16_t segment)
{
    return machine ? machine->GetSegBright(segment) : 0;
}

// Returns the machine's 32-bit segment value for one alpha position; the dot or comma of that
// position comes separately, from SYSTEM6GetAlphaDotComma.
VANTREL_EXPORT uint32_t SYSTEM6GetAlphaSegments(uint8_t position)
{
    return machine ? machine->GetAlphaSegments(position) : 0;
}

VANTREL_EXPORT uint8_t SYSTEM6GetAlphaDotComma(uint8_t position)
{
    return machine ? machine->GetAlphaDotComma(position) : 0;
}

// Takes no position, so it gives one brightness value for the whole alpha display.
VANTREL_EXPORT uint8_t SYSTEM6GetAlphaBright()
{
    return machine ? machine->GetAlphaBright() : 0;
}
VANTREL_EXPORT uint8_t SYSTEM6GetStatusLED()
{
    return machine ? machine->GetStatusLED() : 0;
}
VANTREL_EXPORT uint16_t SYSTEM6GetPosOut(uint8_t reel)
{
    return machine ? machine->GetPosOut(reel) : 0;
}
VANTREL_EXPORT uint32_t SYSTEM6GetMeterCounter(uint8_t meter)
{
    return machine ? machine->GetMeterCounter(meter) : 0;
}
VANTREL_EXPORT uint8_t SYSTEM6ReadSwitch(uint8_t number)
{
    return machine ? machine->ReadSwitch(number) : 0;
}

// Takes a mechanism as well as a lamp, and passes both to the machine unchecked, unlike the single
// uint16_t lamp number of SYSTEM6GetLampOn.
VANTREL_EXPORT uint8_t SYSTEM6GetLampOnOff(uint8_t mechanism, uint8_t lamp)
{
    return machine ? machine->GetLampOnOff(mechanism, lamp) : 0;
}
