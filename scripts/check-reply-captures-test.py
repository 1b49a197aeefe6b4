#!/usr/bin/python3
"""The cases that check-reply-captures.py must flag, and those it must let pass."""

import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check", os.path.join(HERE, "check-reply-captures.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

FLAGGED = {
    "owned reply writes a local": """
        Routine Screen::Check()
        {
            bool hasReply = false;
            m_service->Ask({this, [this, &hasReply](const Result&) { hasReply = true; }});
            co_await WaitUntil([&] { return hasReply; });
        }""",
    "all by reference, owner first": """
        Routine Camera::CheckPermission() {
            bool isAnswered = false;
            m_permissions->Request(Permission::Camera, {this, [&](Status) { isAnswered = true; }});
            co_await NextFrame();
        }""",
    "unowned": """
        Task<int> Loader::Load(std::string name)
        {
            int size = 0;
            m_bundles->Load(name, Unowned([&size](int loaded) { size = loaded; }));
            co_return size;
        }""",
    "a listener": """
        Engine::Routine View::Follow() const
        {
            int taps = 0;
            m_button->OnTap() += [&taps] { ++taps; };
            co_await NextFrame();
        }""",
    "a callback made by hand": """
        Task<> Flow::Run()
        {
            std::string id;
            m_service->Start(Callback<void(const std::string&)>(this, [&id](const std::string& started) { id = started; }));
            co_return;
        }""",
    "a callback kept in a variable": """
        Routine Flow::Wait()
        {
            bool isDone = false;
            Callback<void()> done(this, [&isDone] { isDone = true; });
            m_service->Start(done);
            co_await NextFrame();
        }""",
    "a local's address": """
        Routine Screen::Check()
        {
            bool hasReply = false;
            m_service->Ask({this, [this, reply = &hasReply](const Result&) { *reply = true; }});
            co_await WaitUntil([&] { return hasReply; });
        }""",
    "a return type after the parameters": """
        auto Source::Fetch(std::string name) -> Task<Token>
        {
            Token token;
            m_web->Get(name, {this, [&token](const Token& got) { token = got; }});
            co_return token;
        }""",
}

PASSING = {
    "a condition and a predicate, called on the spot": """
        Routine Screen::Check()
        {
            TaskSource<Result> checked;
            m_service->Ask(checked.Setter());
            const auto reply = co_await checked.Within(15);
            co_await WaitUntil([&] { return m_isShown; });
            const auto row = std::ranges::find_if(m_rows, [&](const Row& row) { return row.id == reply->id; });
        }""",
    "a reply that captures by value": """
        Routine Screen::Refresh()
        {
            m_service->Ask({this, [this, id = m_id](const Result& result) { Apply(id, result); }});
            co_return;
        }""",
    "not a coroutine": """
        void Screen::Ask()
        {
            int count = 0;
            m_service->Ask({this, [&count](const Result&) { ++count; }});
        }""",
    "not a coroutine, its return type after the parameters": """
        auto Screen::Count() -> int
        {
            int count = 0;
            m_service->Ask({this, [&count](const Result&) { ++count; }});
            return count;
        }""",
    "only in a comment or a text": """
        Routine Screen::Explain()
        {
            // never write {this, [&done](...) { done = true; }} here
            Log("{this, [&x] {}}");
            co_return;
        }""",
}


class CheckReplyCaptures(unittest.TestCase):
    def test_flags_callbacks_handed_out_by_reference(self):
        for name, source in FLAGGED.items():
            with self.subTest(name):
                self.assertEqual(len(check.findings_in(source)), 1, check.findings_in(source))

    def test_lets_the_rest_pass(self):
        for name, source in PASSING.items():
            with self.subTest(name):
                self.assertEqual(check.findings_in(source), [])

    def test_names_the_line_and_the_coroutine(self):
        [(line, name, how)] = check.findings_in(FLAGGED["owned reply writes a local"])
        self.assertEqual((line, name, how), (5, "Screen::Check", "given an owner"))


if __name__ == "__main__":
    unittest.main()
