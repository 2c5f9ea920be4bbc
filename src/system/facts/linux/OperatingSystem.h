#pragma once
// The computer's names and its operating system, from the files under a root folder.

#include <filesystem>
#include <string>

namespace facts::linuxfacts {

// The NIS domain when one is set, else the DNS domain of the host name: the part after its
// first dot, or after the first dot of the full name that the hosts file gives it. No name
// server is asked, so a missing network cannot hold the caller up.
std::string userDomain(const std::filesystem::path& root, const std::string& hostName);

// The distribution's pretty name from os-release.
std::string distributionName(const std::filesystem::path& root);

struct KernelVersion {
    std::string version;  // major.minor: "6.1"
    std::string build;    // the patch number: "13"
};

// "6.1.13-amd64" gives 6.1 and 13; a part that is missing stays empty.
KernelVersion kernelVersion(const std::string& release);

}  // namespace facts::linuxfacts
