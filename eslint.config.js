// The JavaScript checks (tools/lint.sh runs them): ESLint's recommended rules; the formatting is
// prettier's (.prettierrc.json).
import js from "@eslint/js";
import globals from "globals";

export default [
    { ignores: ["build/", "node_modules/"] },
    js.configs.recommended,
    {
        languageOptions: { ecmaVersion: 2022, sourceType: "module" },
        rules: {
            eqeqeq: "error",
            "no-var": "error",
            "prefer-const": "error",
            "no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
        },
    },
    { files: ["web/**/*.js"], languageOptions: { globals: globals.browser } },
    // The learning path's words are the core's (core/lesson/lesson_texts.h): no Japanese in its
    // screens' code but in comments.
    {
        files: ["web/lesson/*.js"],
        rules: {
            "no-restricted-syntax": [
                "error",
                ...["Literal[value", "Literal[regex.pattern", "TemplateElement[value.cooked"].map(
                    (node) => ({
                        selector: `${node}=/[\\u3000-\\u30ff\\u3400-\\u9fff\\uf900-\\ufaff\\uff00-\\uffef]/]`,
                        message:
                            "Japanese in the page: the learning path's words are in core/lesson/lesson_texts.h",
                    }),
                ),
            ],
        },
    },
    {
        files: ["web/sw.js"],
        languageOptions: { sourceType: "script", globals: globals.serviceworker },
    },
    // The tests, tools and benchmarks run in Node and hand functions to the browser.
    {
        files: ["tests/**/*.js", "tools/**/*.js", "bench/**/*.js", "eslint.config.js"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
];
