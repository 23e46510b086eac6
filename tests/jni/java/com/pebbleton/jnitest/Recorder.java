package com.pebbleton.jnitest;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

// What the recording doubles were called with, the answers they give and the methods that throw.
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();
    private static final Set<String> throwing = new HashSet<>();

    private Recorder() {}

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
        throwing.clear();
    }

    // The text a method answers from now on ("true", "42", any text).
    public static synchronized void answer(String method, String value) {
        answers.put(method, value);
    }

    public static synchronized void throwFrom(String method) {
        throwing.add(method);
    }

    // Every call since the last take, one "method(argument|argument)" per line.
    public static synchronized String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    static synchronized void record(String method, Object... arguments) {
        List<String> texts = new ArrayList<>();
        for (Object argument : arguments) texts.add(argument instanceof byte[] ? hex((byte[]) argument) : String.valueOf(argument));
        calls.add(method + "(" + String.join("|", texts) + ")");
        if (throwing.contains(method)) throw new IllegalStateException("thrown by " + method);
    }

    static synchronized String text(String method, String fallback) {
        return answers.getOrDefault(method, fallback);
    }

    static boolean bool(String method, boolean fallback) {
        return Boolean.parseBoolean(text(method, Boolean.toString(fallback)));
    }

    static int number(String method, int fallback) {
        return Integer.parseInt(text(method, Integer.toString(fallback)));
    }

    private static String hex(byte[] bytes) {
        StringBuilder text = new StringBuilder();
        for (byte b : bytes) text.append(String.format("%02x", b & 0xff));
        return text.toString();
    }
}
