#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

// Every form of new and delete goes through malloc and free, so that blocks from any of them can
// be freed by any other, with or without AddressSanitizer.
namespace {

thread_local long allocationsUntilFailure = 0; // the failing allocation counted from now; 0: none
thread_local long outstandingBlocks = 0;       // allocated minus freed on this thread

void* allocate(std::size_t size) noexcept {
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0)
        return nullptr;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block != nullptr)
        ++outstandingBlocks;
    return block;
}

void release(void* block) noexcept {
    if (block == nullptr)
        return;
    --outstandingBlocks;
    std::free(block);
}

void* allocateOrThrow(std::size_t size) {
    if (void* block = allocate(size))
        return block;
    throw std::bad_alloc();
}

} // namespace

FailingAllocation::FailingAllocation(long nth) {
    allocationsUntilFailure = nth;
}

FailingAllocation::~FailingAllocation() {
    allocationsUntilFailure = 0;
}

long FailingAllocation::outstanding() {
    return outstandingBlocks;
}

void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}

void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}

void operator delete(void* block) noexcept {
    release(block);
}

void operator delete[](void* block) noexcept {
    release(block);
}

void operator delete(void* block, std::size_t) noexcept {
    release(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    release(block);
}
