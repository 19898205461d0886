#pragma once

// Shuts an owned object down, deletes it and clears the pointer; nothing when there is none.
template <class T>
void ShutdownAndDelete(T*& object)
{
    if (object == nullptr) return;
    object->Shutdown();
    delete object;
    object = nullptr;
}
