// A session bus that accepts every connection and never answers: what a
// hung bus daemon looks like to a client. Listens on the Unix socket named
// by its argument until it is killed.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2 || std::strlen(argv[1]) >= sizeof(sockaddr_un{}.sun_path)) {
        std::fprintf(stderr, "usage: silent_bus SOCKET-PATH\n");
        return 2;
    }
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, argv[1]);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0) {
        std::perror("silent_bus");
        return 1;
    }
    // Held open, never read: the client's greeting waits for ever.
    std::vector<int> held;
    for (;;) {
        const int client = accept(listener, nullptr, nullptr);
        if (client >= 0) {
            held.push_back(client);
        }
    }
}
