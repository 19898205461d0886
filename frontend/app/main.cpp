// Zelko: the front-end program. No command line is read.
#include <new>

#include "frontend/app/system.h"

int main()
{
    System* system = new (std::nothrow) System();
    if (system == nullptr) return 0;
    if (system->Initialize()) system->Run();
    system->Shutdown();
    delete system;
    return 0;
}
