package com.pebbleton.jnitest;

// A class without any of the methods the app calls.
public final class Empty {
    private Empty() {}
}
