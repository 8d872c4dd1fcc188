#pragma once

namespace stickworks {

/// Lays the heap out so that the kernel can back it with large pages where it allows them for a program that asks.
/// A frame's logic reads a little from many objects that lie all over the heap, and after a drawing or a pause
/// little of it is in the caches: with small pages most of those reads also wait for the page tables. Called first
/// thing in a process, before its heap holds much; without the C library's or the kernel's support it does nothing.
void AskForLargePages();

}  // namespace stickworks
