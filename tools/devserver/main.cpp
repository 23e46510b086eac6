// devserver: a local stand-in of the maker's data server.
//   devserver [--port N] [--samples DIR] [--pictures DIR]
// Prints the address to give the app (`pebbleton --server ADDRESS`), logs every request, and reads
// commands from standard input: "raise adv", "raise banner" or "raise store" makes that document new.
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "DevServer.h"

namespace {

struct Options {
    int port = 0;
    std::string samples = "tools/devserver/samples";
    std::string pictures = "build/assets";
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--port") {
            options.port = std::atoi(value.c_str());
        } else if (name == "--samples") {
            options.samples = value;
        } else if (name == "--pictures") {
            options.pictures = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: devserver [--port N] [--samples DIR] [--pictures DIR]\n";
        return 2;
    }
    DevServer server(options.samples, options.pictures, std::cout);
    if (!server.bind(options.port)) {
        std::cerr << "devserver: cannot listen on port " << options.port << " of 127.0.0.1\n";
        return 1;
    }
    std::cout
        << "devserver: listening on " << server.address() << "\n"
        << "devserver: start the game with  make run ARGS=\"--server " << server.address() << "\"\n"
        << "devserver: type \"raise adv\", \"raise banner\" or \"raise store\" to publish a new document"
        << std::endl;
    std::thread listener([&server] { server.listen(); });
    for (std::string line; std::getline(std::cin, line);) {
        const std::string prefix = "raise ";
        if (line.rfind(prefix, 0) != 0 || !server.raiseCheck(line.substr(prefix.size()))) {
            std::cout << "devserver: unknown command \"" << line << "\"" << std::endl;
        }
    }
    server.stop();
    listener.join();
    return 0;
}
