// Zelko: the front-end program. No command line is read. The exit status is 0 when the user ended the program,
// 1 when start-up or a frame failed.
#include "frontend/app/system.h"

int main()
{
    System system;
    const bool ended = system.Initialize() && system.Run();
    system.Shutdown();
    return ended ? 0 : 1;
}
